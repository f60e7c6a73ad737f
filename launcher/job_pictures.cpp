#include "launcher/job_pictures.h"

#include "analysis/result_picture.h"
#include "briskan/load_pictures.h"
#include "tarvelo/mesh/mesh_structure.h"

namespace launcher {

picture::LoadsPicture loads_picture(const jobcheck::JobReadings& job, std::size_t first) {
  return briskan::loads_picture(job.loads.cases, job.mesh.mesh, first);
}

picture::ResultsPicture results_picture(const jobcheck::JobReadings& job,
                                        const analysis::JobAnalysis& analysis) {
  return picture::ResultsPicture(tarvelo::mesh_structure(job.mesh.mesh),
                                 analysis::result_pictures(analysis), 0,
                                 static_cast<std::size_t>(analysis.load_case_count));
}

}  // namespace launcher

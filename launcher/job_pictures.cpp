#include "launcher/job_pictures.h"

#include "analysis/result_picture.h"
#include "briskan/load_pictures.h"
#include "tarvelo/mesh/mesh_structure.h"

namespace launcher {

picture::LoadsPicture loads_picture(const jobcheck::JobReadings& job, std::size_t first) {
  picture::Structure structure = tarvelo::mesh_structure(job.mesh.mesh);
  std::vector<picture::CaseLoads> loads =
      briskan::load_pictures(job.loads.cases, job.mesh.mesh, structure);
  return picture::LoadsPicture(std::move(structure), std::move(loads), first);
}

picture::ResultsPicture results_picture(const jobcheck::JobReadings& job,
                                        const analysis::JobAnalysis& analysis) {
  return picture::ResultsPicture(tarvelo::mesh_structure(job.mesh.mesh),
                                 analysis::result_pictures(analysis), 0,
                                 static_cast<std::size_t>(analysis.load_case_count));
}

}  // namespace launcher

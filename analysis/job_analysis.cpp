#include "analysis/job_analysis.h"

#include "analysis/assembly.h"
#include "analysis/job_model.h"
#include "analysis/structure_findings.h"
#include "analysis/structure_study.h"

namespace analysis {
namespace {

using jobcheck::Finding;
using jobcheck::Severity;

void append(std::vector<Finding>& to, const std::vector<Finding>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

int JobAnalysis::status() const {
  if (screening.unreadable()) return 2;
  return screening.clear() ? 0 : 1;
}

JobAnalysis analyse_job(const jobcheck::JobReadings& job, const std::string& job_name,
                        std::optional<int> only_case) {
  JobAnalysis analysis;
  analysis.job_name = job_name;
  analysis.screening = screen_structure(job);
  Screening loads = screen_loads(job);
  bool structure_clear = analysis.screening.clear();
  analysis.screening.add(loads);
  if (!structure_clear) return analysis;

  analysis.model = structure_model(job);
  FrameModel& model = analysis.model;
  std::vector<MemberStiffness> members = member_stiffnesses(model);
  StructureStudy study = study_structure(model, members);
  analysis.screening.take(study_findings(model, study, job.mesh.file.name));
  if (!loads.clear()) return analysis;

  add_load_cases(model, job);
  analysis.load_case_count = static_cast<int>(model.cases.size());
  std::vector<const LoadCase*> wanted;
  for (const LoadCase& load_case : model.cases) {
    if (!only_case || load_case.number == *only_case) wanted.push_back(&load_case);
  }
  if (only_case && wanted.empty()) {
    analysis.screening.reasons.push_back(
        Finding{Severity::fault, job.loads.file.name, 0,
                "there is no load case " + std::to_string(*only_case) + ": the file has " +
                    std::to_string(analysis.load_case_count) + " (1 to " +
                    std::to_string(analysis.load_case_count) + ")"});
  }
  for (const LoadCase* load_case : wanted) {
    append(analysis.screening.reasons,
           unheld_moment_findings(model, study, *load_case, job.loads.file.name));
  }
  if (!study.stands()) return analysis;
  if (!analysis.screening.clear()) return analysis;
  analysis.unknowns = study.unknowns->count();
  analysis.factor_entries = study.factorisation->factor_entries();
  analysis.results = solve_cases(model, members, study, wanted);
  return analysis;
}

std::vector<Finding> analysis_findings(const jobcheck::JobReadings& job) {
  if (!screen_structure(job).clear()) return {};
  FrameModel model = structure_model(job);
  std::vector<MemberStiffness> members = member_stiffnesses(model);
  StructureStudy study = study_structure(model, members);
  std::vector<Finding> findings = study_findings(model, study, job.mesh.file.name);
  if (!screen_loads(job).clear()) return findings;
  add_load_cases(model, job);
  for (const LoadCase& load_case : model.cases) {
    append(findings, unheld_moment_findings(model, study, load_case, job.loads.file.name));
  }
  return findings;
}

}  // namespace analysis

#include "analysis/result_picture.h"

#include "analysis/assembly.h"
#include "analysis/member_shape.h"

namespace analysis {
namespace {

picture::Vector vector_of(const Eigen::Vector3d& v) {
  return {v.x(), v.y(), v.z()};
}

picture::MemberCurve member_curve(const MemberShape& shape) {
  const Eigen::Matrix3d to_global = shape.axes().rotation.transpose();
  picture::MemberCurve curve;
  for (int k = 0; k <= kCurveSteps; ++k) {
    const double along = static_cast<double>(k) / kCurveSteps;
    curve.displacement.push_back(vector_of(to_global * shape.displacement(along)));
    const Eigen::Vector2d moment = shape.bending(along);
    // x x (0, My, Mz), toward the fibres in tension.
    curve.bending.push_back(vector_of(to_global * Eigen::Vector3d(0, -moment(1), moment(0))));
  }
  return curve;
}

}  // namespace

std::vector<picture::CaseResults> result_pictures(const JobAnalysis& analysis) {
  const FrameModel& model = analysis.model;
  std::vector<MemberStiffness> members = member_stiffnesses(model);
  std::vector<picture::CaseResults> pictures;
  for (const CaseResult& result : analysis.results) {
    const LoadCase* load_case = nullptr;
    for (const LoadCase& candidate : model.cases) {
      if (candidate.number == result.number) load_case = &candidate;
    }
    if (load_case == nullptr) continue;
    picture::CaseResults picture{result.number, {}};
    for (std::size_t m = 0; m < model.members.size(); ++m) {
      picture.members.push_back(
          member_curve(MemberShape(model, members, *load_case, result, static_cast<int>(m))));
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace analysis

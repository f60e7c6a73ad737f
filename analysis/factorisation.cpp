#include "analysis/factorisation.h"

namespace analysis {

Factorisation::Factorisation(const Stiffness& stiffness)
    : size_(static_cast<int>(stiffness.rows())) {
  if (size_ == 0) return;
  ldlt_.compute(stiffness);
  // A pivot of exactly 0 stops the factor there: the pivots up to it are all set, and the
  // scan stops at it at the latest.
  const Eigen::VectorXd& pivots = ldlt_.vectorD();
  for (int k = 0; k < size_; ++k) {
    if (pivots(k) <= kPivotTolerance * stiffness.coeff(k, k)) {
      free_pivot_ = k;
      return;
    }
  }
}

long Factorisation::factor_entries() const {
  return size_ == 0 ? 0 : static_cast<long>(ldlt_.matrixL().nestedExpression().nonZeros());
}

Eigen::MatrixXd Factorisation::solve(const Eigen::MatrixXd& loads) const {
  if (size_ == 0) return Eigen::MatrixXd::Zero(0, loads.cols());
  return ldlt_.solve(loads);
}

Eigen::VectorXd free_motion(const Stiffness& stiffness, int pivot) {
  Eigen::VectorXd motion = Eigen::VectorXd::Zero(stiffness.rows());
  motion(pivot) = 1;
  if (pivot == 0) return motion;
  // The unknowns before the pivot stand, so their block is positive definite: they follow
  // the pivot's unit motion as K_00 w = -K_0k.
  Stiffness before = stiffness.topLeftCorner(pivot, pivot);
  Eigen::VectorXd pull = -Eigen::VectorXd(stiffness.col(pivot)).head(pivot);
  Eigen::SimplicialLDLT<Stiffness, Eigen::Lower, Eigen::NaturalOrdering<int>> ldlt(before);
  motion.head(pivot) = ldlt.solve(pull);
  return motion;
}

}  // namespace analysis

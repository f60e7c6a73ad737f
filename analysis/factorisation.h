#pragma once

#include <optional>

#include <Eigen/Core>
#include <Eigen/SparseCholesky>

#include "analysis/assembly.h"

namespace analysis {

// A pivot of the LDL^T factor at most this part of its diagonal value in the stiffness is
// taken for 0: what the unknowns before it leave of its stiffness is rounding, and the
// structure can move there. Rounding leaves about 1e-13 of the diagonal at a true
// mechanism; a sound frame keeps far more, unless its members' stiffnesses differ by ten
// orders of magnitude.
inline constexpr double kPivotTolerance = 1e-10;

// The stiffness factored in the order of its unknowns, that is of the node records, so that
// the node order the user chose (and "m" and "r" improve) gives the factor's band: a
// fill-reducing order of the solver's own would make those pointless.
class Factorisation {
 public:
  explicit Factorisation(const Stiffness& stiffness);

  // The first unknown whose pivot is taken for 0; none when the structure stands.
  std::optional<int> free_pivot() const { return free_pivot_; }
  // The values the factor L holds below its diagonal: what the band costs.
  long factor_entries() const;
  // The displacements of the unknowns under their loads, one column a load case; only when
  // there is no free pivot.
  Eigen::MatrixXd solve(const Eigen::MatrixXd& loads) const;

 private:
  using Ldlt = Eigen::SimplicialLDLT<Stiffness, Eigen::Lower, Eigen::NaturalOrdering<int>>;
  Ldlt ldlt_;
  int size_;
  std::optional<int> free_pivot_;
};

// How the structure moves freely at a free pivot: a motion of the unknowns before it and of
// it (1 there) that the stiffness does not resist, the unknowns after it still.
Eigen::VectorXd free_motion(const Stiffness& stiffness, int pivot);

}  // namespace analysis

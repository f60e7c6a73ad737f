#include "tarvelo/reorder/counted_solver.h"

#include <algorithm>
#include <cadical.hpp>
#include <limits>

namespace tarvelo {

// Every conflict ends in a learnt clause, which the solver hands to its learner.
class CountedSolver::ConflictCount : public CaDiCaL::Learner {
 public:
  bool learning(int) override {
    ++clauses;
    return false;
  }
  void learn(int) override {}

  std::int64_t clauses = 0;
};

CountedSolver::CountedSolver()
    : sat_(std::make_unique<CaDiCaL::Solver>()), count_(std::make_unique<ConflictCount>()) {
  // The solver tells of some findings on standard output, where they would land in the middle
  // of --reorder's line or on TARVELO's screen.
  sat_->set("quiet", 1);
  sat_->connect_learner(count_.get());
}

CountedSolver::~CountedSolver() {
  sat_->disconnect_learner();
}

void CountedSolver::clause(std::initializer_list<int> literals) {
  for (int literal : literals) sat_->add(literal);
  sat_->add(0);
}

void CountedSolver::clause(const std::vector<int>& literals) {
  for (int literal : literals) sat_->add(literal);
  sat_->add(0);
}

void CountedSolver::assume(int literal) {
  sat_->assume(literal);
}

CountedSolver::Answer CountedSolver::solve(std::int64_t conflicts) {
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  const std::int64_t before = count_->clauses;
  sat_->limit("conflicts", static_cast<int>(std::clamp<std::int64_t>(conflicts, 0, kMost)));
  const int answer = sat_->solve();
  if (answer != 10 && answer != 20) {
    taken_ = conflicts;
    return Answer::unknown;
  }
  taken_ = std::min(count_->clauses - before, conflicts);
  return answer == 10 ? Answer::yes : Answer::no;
}

bool CountedSolver::value(int variable) const {
  return sat_->val(variable) > 0;
}

}  // namespace tarvelo

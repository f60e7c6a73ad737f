#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace tarvelo {

// A SAT solver whose work is counted in conflicts, each slice of it ended by its conflicts and
// never by the clock: the same questions in the same slices get the same answers on any
// machine. The conflicts a slice took are known, so an answer that comes early leaves the rest
// of the work to the next question.
class CountedSolver {
 public:
  enum class Answer { unknown, yes, no };

  CountedSolver();
  ~CountedSolver();
  CountedSolver(const CountedSolver&) = delete;
  CountedSolver& operator=(const CountedSolver&) = delete;

  // A variable not used before.
  int fresh() { return ++last_variable_; }
  // Variables 1 to count are the caller's own.
  void reserve(int count) { last_variable_ = count > last_variable_ ? count : last_variable_; }
  void clause(std::initializer_list<int> literals);
  void clause(const std::vector<int>& literals);
  // Holds for the next solve only.
  void assume(int literal);

  // Works until it answers or has met the conflicts.
  Answer solve(std::int64_t conflicts);
  // The conflicts the last solve took.
  std::int64_t conflicts_taken() const { return taken_; }
  bool value(int variable) const;

 private:
  class ConflictCount;

  std::unique_ptr<CaDiCaL::Solver> sat_;
  std::unique_ptr<ConflictCount> count_;
  int last_variable_ = 0;
  std::int64_t taken_ = 0;
};

}  // namespace tarvelo

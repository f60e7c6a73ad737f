#pragma once

#include <cstdint>
#include <optional>

#include "common/record_list.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/mesh/node_lists.h"

namespace tarvelo {

// Everything one run of the minimization works on. Positions are places 1..node_count in the
// current sequence of node records.
struct BandwidthLists {
  int node_count = 0;
  int member_count = 0;
  NodeList node_numbers{};      // the node number at each position
  MemberList member_begins{};   // the beginning node number of each member record
  MemberList member_ends{};     // the end node number of each member record
  NodeList sorted_numbers{};    // node_numbers ascending
  NodeList sorted_positions{};  // the position each sorted number came from
  // The place, in the sequence as read, of the record now standing at each position. It moves
  // with node_numbers, so the write order stays a true reordering even when two records carry
  // the same node number.
  NodeList node_records{};
  // Where each member's ends stand in sorted_numbers, 0 for a number no node record holds.
  // Every rebuild sorts the same numbers again, so the places found once stay right.
  MemberList begin_places{};
  MemberList end_places{};
  // With no number twice, sorting after a step can only give the positions the moves lead
  // to, so a step follows the moves instead of sorting again.
  bool numbers_unique = false;
};

enum class FillResult { filled, no_nodes, no_members };

// The node bandwidth and the widest member's two positions (lo < hi). lo and hi are 0 when
// no member spreads over more than one place. absent_member is the record number of the first
// member with an end whose node number lies inside the range of node numbers but stands in no
// node record (absent_node); the rest is then not measured.
struct Measure {
  int bandwidth = 0;
  int lo = 0;
  int hi = 0;
  int absent_member = 0;
  std::int16_t absent_node = 0;
};

enum class StepResult { moved, target_reached, pass_ended };
enum class PassEnd { target_reached, step_size_spent, absent_node };

inline constexpr int kStepsPerRound = 10;

void copy_list(const NodeList& source, NodeList& destination, int n);
// Shell sort with halving gaps; equal keys are never exchanged (the sort is not stable).
void sort_pairs(NodeList& keys, NodeList& companions, int n);
// The place of number in sorted[1..n]: 1 for a number at or below the first entry, n for one
// at or above the last, nothing for one in between that the list does not hold.
std::optional<int> find_position(const NodeList& sorted, int n, std::int16_t number);
Measure measure_bandwidth(const NodeList& sorted_numbers, const NodeList& sorted_positions,
                          int node_count, const MemberList& member_begins,
                          const MemberList& member_ends, int member_count);
// Takes the entry at from out and puts it at to (both places of the list); the entries between
// close up.
void move_entry(NodeList& list, int from, int to);

// Node numbers from the node records' number fields, member ends from the members' two node
// fields, each read and rounded half to even; values beyond 16 bits are clamped to the
// nearest 16-bit value. Leaves the lookup built and node_records at the order as read.
FillResult fill_lists(BandwidthLists& lists, const common::RecordList& nodes,
                      const common::RecordList& members);
// The first member, in record order, with an end whose node number no node record holds, its
// beginning before its end: unlike measure, which takes a number beyond either end of the
// node numbers for the first or the last node, any number. absent_member is 0 when there is
// none.
Measure first_absent_end(const BandwidthLists& lists);
// The smallest node number that more than one node record carries, if any.
std::optional<std::int16_t> first_number_twice(const BandwidthLists& lists);
void rebuild_lookup(BandwidthLists& lists);
// measure_bandwidth on the lists, through the member places instead of a search per end.
Measure measure(const BandwidthLists& lists);

// How far each end of the widest member is pulled: bandwidth / 2.2 less one per completed
// round of ten steps, rounded half to even.
int step_size(int bandwidth, int round);
StepResult minimization_step(BandwidthLists& lists, const Measure& current, int target, int round);

// One pass from the current order: measure, show, step, until the target is reached or the
// step size is spent. show(measure, round) is called before each step's own tests.
template <class Show>
PassEnd run_pass(BandwidthLists& lists, int target, Show&& show) {
  for (int round = 0;; ++round) {
    for (int step = 0; step < kStepsPerRound; ++step) {
      Measure current = measure(lists);
      if (current.absent_member != 0) return PassEnd::absent_node;
      show(current, round);
      switch (minimization_step(lists, current, target, round)) {
        case StepResult::target_reached:
          return PassEnd::target_reached;
        case StepResult::pass_ended:
          return PassEnd::step_size_spent;
        case StepResult::moved:
          break;
      }
    }
  }
}

// For each place of the mesh file, the index of the node record (as read) to write there.
void resequence(const BandwidthLists& lists, NodeList& write_order);

}  // namespace tarvelo

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/bandwidth/mesh_resequencing.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// What the two bandwidth dialogs share: their way of writing on the screen, and the lists
// they start from.

inline constexpr int kDialogColumn = 21;

void print_at(platform::Pc& pc, int row, int column, std::string_view text);
// A number in a picture such as "####".
std::string figure(std::string_view picture, int value);
// Why there is nothing to do, alone on the screen until a key.
void notice(platform::Pc& pc, const std::string& text);

// Which member ends must name a node record: those the measure cannot place ("m", which
// takes a number beyond either end of the node numbers for the first or the last node), or
// every one ("r").
enum class EndCheck { measured, every_end };

// The lists filled from the records and measured; false, after a notice, when there are no
// node records or no member records ("nothing to " + what), or when a member names a node
// number no node record has.
bool fill_dialog_lists(platform::Pc& pc, const MeshRecords& mesh, BandwidthLists& lists,
                       Measure& measured, std::string_view what,
                       EndCheck check = EndCheck::measured);

// The records written in the order they were read, as a dialog finds them at its start.
void reset_write_order(MeshResequencing& program);
// "Resequence Nodes? Y/N " at the row; on a key that accepts says yes, the write order is set
// by set_order, and the mesh file is written in it and read again.
void offer_resequence(MeshResequencing& program, int row, bool (*accepts)(platform::Key),
                      const std::function<void(NodeList&)>& set_order);

}  // namespace tarvelo

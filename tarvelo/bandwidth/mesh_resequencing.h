#pragma once

#include "platform/pc.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/mesh/node_lists.h"

namespace tarvelo {

// What the two bandwidth dialogs need of their program: its records, the order of the next
// write, and the one step that files the records in that order and reads the file back.
class MeshResequencing {
 public:
  virtual platform::Pc& dialog_pc() = 0;
  virtual const MeshRecords& mesh() const = 0;
  // For each place of the mesh file, the node line written there: the identity, but for the
  // order a dialog sets for the write that follows it.
  virtual NodeList& write_order() = 0;
  // Writes the mesh file in the write order, which is then the identity again, and reads it
  // back as at start-up, so that the node lines take the file's order.
  virtual void write_and_read_back() = 0;

 protected:
  ~MeshResequencing() = default;
};

}  // namespace tarvelo

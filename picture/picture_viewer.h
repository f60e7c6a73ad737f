#pragma once

#include <string>

#include "picture/projection.h"
#include "picture/structure.h"
#include "picture/view.h"
#include "picture/viewer_mode.h"
#include "platform/display/graphics_screen.h"
#include "platform/key.h"
#include "platform/pc.h"

namespace picture {

// What a picture draws, beside what the view keys do to it.
class Drawing {
 public:
  virtual ~Drawing() = default;
  // The whole picture, on a cleared screen, at the projection and the shifts.
  virtual void draw(platform::display::GraphicsScreen& screen, const StructureBox& box,
                    const Projection& projection, Shifts shifts) = 0;
  // What the status line says after the view, as much as kNoteColumns hold; "" for nothing.
  virtual std::string status_note() const { return {}; }
  // A key that the view keys leave alone: true when it changed what is drawn, which is then
  // drawn again at once.
  virtual bool take_key(platform::Key) { return false; }
};

// The columns of the status line after the view's text.
inline constexpr int kNoteColumns = 25;

// The picture drawn at the view on a cleared screen, and the status line under it; the
// projection it was drawn at. What the viewer shows at each redraw, and a PNG of the first.
Projection draw_picture(platform::display::GraphicsScreen& screen, const StructureBox& box,
                        Drawing& drawing, const ViewState& view);
// The status line alone, over what stands there: the view and the drawing's note.
void draw_status_line(platform::display::GraphicsScreen& screen, const Drawing& drawing,
                      const ViewState& view);

// The structure's picture on the graphics screen in the mode: drawn, then turned, shifted,
// zoomed and labelled by ViewMesh's keys, Enter drawing it anew, until Esc; then back on the
// text screen, cleared. Without a graphics mode, nothing.
void show_picture(platform::Pc& pc, const ViewerMode& mode, const Structure& structure,
                  Drawing& drawing);

}  // namespace picture

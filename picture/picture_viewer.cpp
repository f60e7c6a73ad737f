#include "picture/picture_viewer.h"

#include "picture/node_labels.h"
#include "picture/shift_markers.h"
#include "picture/view.h"

namespace picture {
namespace {

using platform::display::GraphicsMode;
using platform::display::GraphicsScreen;

Projection draw_view(GraphicsScreen& screen, const StructureBox& box, Drawing& drawing,
                     const ViewState& view) {
  Projection projection = fix_projection(view, box, screen.mode());
  screen.clear();
  drawing.draw(screen, box, projection, {view.Xshift, view.Yshift});
  return projection;
}

// One use of a picture on the graphics screen, from the first drawing to Esc.
class Viewer {
 public:
  Viewer(platform::Pc& pc, const Structure& structure, Drawing& drawing, bool label_snap)
      : pc_(pc),
        screen_(pc.display.graphics()),
        structure_(structure),
        drawing_(drawing),
        box_(structure_box(structure)),
        label_snap_(label_snap) {}

  void run() {
    markers_.prepare(screen_);
    redraw();
    status_line();
    for (;;) {
      platform::Key key = pc_.keyboard.wait_key();
      switch (apply_view_key(view_, key)) {
        case ViewAction::node_labels:
          label_all_nodes(screen_, structure_, projection_, {view_.Xshift, view_.Yshift},
                          label_snap_);
          continue;
        case ViewAction::vertical_marker:
          markers_.move_vertical(
              screen_,
              screen_column(projection_, (view_.Xshift - drawn_xshift_) * box_.shift_unit));
          break;
        case ViewAction::horizontal_marker:
          markers_.move_horizontal(
              screen_, screen_row(projection_, (view_.Yshift - drawn_yshift_) * box_.shift_unit));
          break;
        case ViewAction::redraw:
          redraw();
          break;
        case ViewAction::status_line:
          if (drawing_.take_key(key)) redraw();
          break;
        case ViewAction::leave:
          return;
      }
      status_line();
    }
  }

 private:
  void redraw() {
    projection_ = draw_view(screen_, box_, drawing_, view_);
    markers_.forget();
    drawn_xshift_ = view_.Xshift;
    drawn_yshift_ = view_.Yshift;
  }

  void status_line() { draw_status_line(screen_, drawing_, view_); }

  platform::Pc& pc_;
  GraphicsScreen& screen_;
  const Structure& structure_;
  Drawing& drawing_;
  StructureBox box_;
  bool label_snap_;
  ViewState view_;
  Projection projection_;
  ShiftMarkers markers_;
  float drawn_xshift_ = 0;
  float drawn_yshift_ = 0;
};

}  // namespace

void draw_status_line(GraphicsScreen& screen, const Drawing& drawing, const ViewState& view) {
  const GraphicsMode& mode = screen.mode();
  if (mode.text_rows == 43) screen.fill_background(0, mode.ymax - 5, mode.xmax, mode.ymax);
  screen.locate(mode.text_rows, 1);
  std::string text = status_text(view);
  if (std::string note = drawing.status_note(); !note.empty()) {
    // The note keeps its width, so that a shorter one leaves nothing of a longer.
    note.resize(kNoteColumns, ' ');
    text += note;
  }
  screen.print(text);
}

Projection draw_picture(GraphicsScreen& screen, const StructureBox& box, Drawing& drawing,
                        const ViewState& view) {
  Projection projection = draw_view(screen, box, drawing, view);
  draw_status_line(screen, drawing, view);
  return projection;
}

void show_picture(platform::Pc& pc, const ViewerMode& mode, const Structure& structure,
                  Drawing& drawing) {
  const GraphicsMode* graphics = platform::display::graphics_mode(mode.mode);
  if (graphics == nullptr) return;
  pc.display.enter_graphics(*graphics);
  Viewer(pc, structure, drawing, mode.label_snap).run();
  pc.display.leave_graphics();
  pc.screen.clear();
}

}  // namespace picture

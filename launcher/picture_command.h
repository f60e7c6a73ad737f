#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace launcher {

// What volmerik --picture draws of a load case: its loads on the structure, or, analysed,
// its deflected shape or its bending moments.
enum class PictureKind { loads, results, moments };

// volmerik --picture JOB [--case N] [--results | --moments] --png FILE: the picture of case N
// (the first when none is given) in the front view, as the terminal's sixel image shows it
// at 640 pixels across, saved as a PNG file through the all-or-nothing save; one line on
// output says what it holds, and 0. A job that cannot be pictured (no case N; for the
// results, a job that cannot be analysed, each reason a line on output as --analyze gives
// them) 1; a file of the job that cannot be read, a job or a PNG file that cannot be one,
// a PNG that cannot be written, 2, with why on errors.
int picture_command(const std::string& job_path, std::optional<int> only_case, PictureKind kind,
                    const std::string& png_path, std::ostream& output, std::ostream& errors);

// The PNG's width in pixels: the graphics screen's.
inline constexpr int kPictureWidth = 640;

}  // namespace launcher

#include "launcher/volmerik.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "common/suite_version.h"
#include "launcher/analyse_command.h"
#include "launcher/check_command.h"
#include "launcher/exchange_commands.h"
#include "launcher/picture_command.h"
#include "launcher/reorder_command.h"
#include "launcher/suite_menu.h"
#include "platform/stop_request.h"
#include "platform/terminal/terminal.h"
#include "tarvelo/reorder/reorder_search.h"

namespace launcher {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kNotStartedStatus = 127;
constexpr const char* kUsage =
    "usage: volmerik [--start tarvelo|briskan|quendol] JOB [DIGIT]   (DIGIT 0 to 9, default 0)\n"
    "       volmerik --check JOB\n"
    "       volmerik --export JOB [FOLDER]\n"
    "       volmerik --import JOB [FOLDER]\n"
    "       volmerik --reorder JOB [--seconds S] [--write]\n"
    "       volmerik --analyze JOB [--case N] [--csv FOLDER]\n"
    "       volmerik --picture JOB [--case N] [--results | --moments] --png FILE\n"
    "       volmerik --help\n"
    "       volmerik --version";
constexpr const char* kHelp =
    "\n"
    "  JOB [DIGIT]          the suite menu on the job, the option digit handed to each program\n"
    "  --start PROGRAM JOB  one program on the job, then back to the shell\n"
    "  --check JOB          checks the job's mesh, load and property files, each alone and\n"
    "                       against each other, and lists what it finds on standard output,\n"
    "                       one finding a line: FILE:LINE: message; after 20 findings on\n"
    "                       lines, \"and N more\". Exit status 0: no faults (notes allowed),\n"
    "                       1: faults, 2: a file could not be read.\n"
    "  --export JOB [FOLDER]\n"
    "                       writes each record list of the job as a CSV file into the folder\n"
    "                       (the job's own when none is given): BRIDGE-nodes.csv,\n"
    "                       BRIDGE-members.csv, BRIDGE-load-cases.csv, BRIDGE-node-loads.csv,\n"
    "                       BRIDGE-member-loads.csv, BRIDGE-properties.csv\n"
    "  --import JOB [FOLDER]\n"
    "                       reads those files back into the job's files, all or none, and\n"
    "                       then checks the job. Exit status 0: done, 1: refused, with one\n"
    "                       line FILE:LINE: message for each problem (20 at most, and then\n"
    "                       \"and N more\"); nothing was written.\n"
    "  --reorder JOB        finds the order of the mesh file's node records with the smallest\n"
    "                       node bandwidth, as TARVELO's \"r\" does, with the work of S seconds\n"
    "                       (2 unless --seconds says otherwise; counted, not timed, so the\n"
    "                       same job gives the same line anywhere), and prints one line:\n"
    "                       BRIDGE.MSH: bandwidth 35 -> 16 (proven minimum), or (lower bound\n"
    "                       10) when the work was done first. --write files a better order\n"
    "                       through the same safe save. Exit status 0, or 2 when the mesh\n"
    "                       cannot be read, reordered or written, or the line cannot be.\n"
    "  --analyze JOB        the linear static analysis of the job (--analyse too): each load\n"
    "                       case, or case N alone, solved by the direct stiffness method, and\n"
    "                       the report on standard output: the conventions, then for each case\n"
    "                       the node displacements, the reactions with their sums and the\n"
    "                       equilibrium error, and the member end forces. --csv writes them\n"
    "                       to displacements.csv, reactions.csv and member_forces.csv in the\n"
    "                       folder. Exit status 0: solved, 1: the job cannot be analysed, with\n"
    "                       one line FILE:LINE: message for each reason (a structure that can\n"
    "                       move freely among them), 2: a file could not be read or written.\n"
    "  --picture JOB        the picture of a load case (case N, or the first) in the front view,\n"
    "                       as the suite's pictures show it, written to FILE as a PNG of 640 x\n"
    "                       479 pixels through the same safe save: its loads on the structure,\n"
    "                       or with --results its deflected shape and with --moments its\n"
    "                       bending moments, the job analysed as --analyze does. Exit status\n"
    "                       0: written, 1: no such case, or the job cannot be analysed (each\n"
    "                       reason a line), 2: a file could not be read or written.\n"
    "  --help               this text\n"
    "  --version            the suite's version\n"
    "\n"
    "A job is a file name such as BRIDGE.JOB; its files lie beside it: BRIDGE.MSH, BRIDGE.LDS,\n"
    "BRIDGE.PRP. The job file itself need not exist. \"--\" ends the options: after it a name\n"
    "may begin with a dash, as in volmerik -- -B.JOB.";

// Help and version go to output whole, or the caller hears that they did not.
int show(const std::string& text, std::ostream& output, std::ostream& errors) {
  output << text << "\n" << std::flush;
  if (output) return 0;
  errors << "volmerik: cannot write to standard output\n";
  return 1;
}

// A number of seconds from 0 to an hour, as "2", "0.5" or "10e0".
std::optional<double> search_seconds(const std::string& text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !(value >= 0) || value > 3600) return std::nullopt;
  return value;
}

struct Job {
  std::string path;
  int option_digit = 0;
};

// The operands from arguments[first] on. "--" ends the options, so that an operand after it
// may begin with a dash; before it, such an argument is an option the form does not take, and
// there are none.
std::optional<std::vector<std::string>> operands(const std::vector<std::string>& arguments,
                                                 std::size_t first) {
  std::vector<std::string> found;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    if (arguments[i] == "--") {
      found.insert(found.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   arguments.end());
      return found;
    }
    if (arguments[i].starts_with('-')) return std::nullopt;
    found.push_back(arguments[i]);
  }
  return found;
}

// JOB [DIGIT]: none when they are not that.
std::optional<Job> read_job(const std::vector<std::string>& given) {
  if (given.empty() || given.size() > 2 || given[0].empty()) return std::nullopt;
  if (given.size() == 1) return Job{given[0], 0};
  const std::string& digit = given[1];
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return std::nullopt;
  return Job{given[0], digit[0] - '0'};
}

std::optional<Job> read_job(const std::vector<std::string>& arguments, std::size_t first) {
  std::optional<std::vector<std::string>> given = operands(arguments, first);
  return given ? read_job(*given) : std::nullopt;
}

int usage(std::ostream& errors) {
  errors << kUsage << "\n";
  return kUsageStatus;
}

// OPTION JOB [FOLDER].
int exchange_entry(Exchange direction, const std::vector<std::string>& arguments,
                   std::ostream& output, std::ostream& errors) {
  std::optional<std::vector<std::string>> given = operands(arguments, 1);
  bool sound = given && (given->size() == 1 || (given->size() == 2 && !(*given)[1].empty()));
  if (!sound || (*given)[0].empty()) return usage(errors);
  return exchange_command(direction, (*given)[0], given->size() == 2 ? (*given)[1] : "", output,
                          errors);
}

// An option of a form: its name, whether a value follows it, and what takes the value (the
// option alone when none follows); false when that is not one the form takes.
struct FormOption {
  std::string_view name;
  bool takes_value;
  std::function<bool(const std::string& value)> take;
};

// The operands of a form, after its name, its options in any order, each once, a value never
// empty; "--" ends them. None when an argument is not one of them.
std::optional<std::vector<std::string>> form_operands(const std::vector<std::string>& arguments,
                                                      const std::vector<FormOption>& options) {
  std::vector<std::string> given;
  std::set<std::string_view> seen;
  bool options_ended = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || !argument.starts_with('-')) {
      given.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    auto option = std::find_if(options.begin(), options.end(),
                               [&](const FormOption& o) { return o.name == argument; });
    if (option == options.end() || !seen.insert(option->name).second) return std::nullopt;
    bool has_value = i + 1 < arguments.size() && !arguments[i + 1].empty();
    if (option->takes_value && !has_value) return std::nullopt;
    if (!option->take(option->takes_value ? arguments[++i] : argument)) return std::nullopt;
  }
  return given;
}

// The form's one job among its operands.
std::optional<Job> one_job(const std::optional<std::vector<std::string>>& given) {
  if (!given || given->size() != 1) return std::nullopt;
  return read_job(*given);
}

// --case N: the digit of a load case, 1 to 8.
FormOption case_option(std::optional<int>& only_case) {
  return {"--case", true, [&only_case](const std::string& value) {
            if (value.size() != 1 || value[0] < '1' || value[0] > '8') return false;
            only_case = value[0] - '0';
            return true;
          }};
}

// --reorder JOB [--seconds S] [--write].
int reorder(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
  std::optional<double> seconds;
  bool write = false;
  std::optional<Job> job = one_job(form_operands(
      arguments, {{"--seconds", true,
                   [&](const std::string& value) {
                     seconds = search_seconds(value);
                     return seconds.has_value();
                   }},
                  {"--write", false, [&](const std::string&) { return write = true; }}}));
  if (!job) return usage(errors);
  return reorder_command(job->path, seconds.value_or(tarvelo::kReorderSeconds), write, output,
                         errors);
}

// --analyze JOB [--case N] [--csv FOLDER].
int analyse(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
  std::optional<int> only_case;
  std::string csv_folder;
  std::optional<Job> job = one_job(form_operands(
      arguments, {case_option(only_case), {"--csv", true, [&](const std::string& value) {
                                             csv_folder = value;
                                             return true;
                                           }}}));
  if (!job) return usage(errors);
  return analyse_command(job->path, only_case, csv_folder, output, errors);
}

// --picture JOB [--case N] [--results | --moments] --png FILE.
int picture(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
  std::optional<int> only_case;
  std::optional<PictureKind> kind;
  std::optional<std::string> png;
  auto choose = [&](PictureKind chosen) {
    return [&kind, chosen](const std::string&) {
      if (kind) return false;  // one or the other
      kind = chosen;
      return true;
    };
  };
  std::optional<Job> job =
      one_job(form_operands(arguments, {case_option(only_case),
                                        {"--results", false, choose(PictureKind::results)},
                                        {"--moments", false, choose(PictureKind::moments)},
                                        {"--png", true, [&](const std::string& value) {
                                           png = value;
                                           return true;
                                         }}}));
  if (!job || !png) return usage(errors);
  return picture_command(job->path, only_case, kind.value_or(PictureKind::loads), *png, output,
                         errors);
}

int start_one(SuiteProgram program, const Job& job, ProgramStarter& programs,
              std::ostream& errors) {
  std::string name(program_entry(program).name);
  PreparedLaunch launch = prepare_launch(job.path, job.option_digit);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kUsageStatus;
  }
  if (!programs.available(program)) {
    errors << "volmerik: " << name << " is not available: it has not been built\n";
    return kNotStartedStatus;
  }
  RunResult result = programs.start(program, *launch.request);
  if (result.stop_signal != 0) return 128 + result.stop_signal;
  if (!result.started) {
    errors << "volmerik: " << name << " could not be started: " << result.problem << "\n";
    return kNotStartedStatus;
  }
  if (result.end_signal != 0)
    errors << "volmerik: " << killed_notice(name, result.end_signal) << "\n";
  return result.status;
}

int menu(const Job& job, ProgramStarter& programs, const OpenConsole& open_console,
         const RunMenu& run_menu, std::ostream& errors) {
  auto run = [&] {
    try {
      return SuiteMenu(job.path, job.option_digit, programs).run(open_console);
    } catch (const platform::Interrupted& interrupted) {
      return 128 + interrupted.signal_number;
    } catch (const std::exception& error) {
      errors << "volmerik: " << error.what() << "\n";
      return 1;
    }
  };
  return run_menu ? run_menu(run) : run();
}

}  // namespace

int volmerik(const std::vector<std::string>& arguments, ProgramStarter& programs,
             const OpenConsole& open_console, std::ostream& output, std::ostream& errors,
             const RunMenu& run_menu) {
  if (arguments.size() == 1 && arguments[0] == "--help") {
    return show(std::string(kUsage) + "\n" + kHelp, output, errors);
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    return show(common::version_line("volmerik"), output, errors);
  }
  if (!arguments.empty() && arguments[0] == "--reorder") return reorder(arguments, output, errors);
  if (!arguments.empty() && (arguments[0] == "--analyze" || arguments[0] == "--analyse")) {
    return analyse(arguments, output, errors);
  }
  if (!arguments.empty() && arguments[0] == "--picture") return picture(arguments, output, errors);
  if (!arguments.empty() && arguments[0] == "--check") {
    std::optional<Job> job = one_job(operands(arguments, 1));
    if (!job) return usage(errors);
    return check_command(job->path, output, errors);
  }
  if (!arguments.empty() && arguments[0] == "--export") {
    return exchange_entry(Exchange::to_csv, arguments, output, errors);
  }
  if (!arguments.empty() && arguments[0] == "--import") {
    return exchange_entry(Exchange::from_csv, arguments, output, errors);
  }
  bool one_program = !arguments.empty() && arguments[0] == "--start";
  std::optional<SuiteProgram> program;
  if (one_program && arguments.size() > 1) program = find_program(arguments[1]);
  std::optional<Job> job = read_job(arguments, one_program ? 2 : 0);
  if (!job || (one_program && !program)) return usage(errors);
  if (one_program) return start_one(*program, *job, programs, errors);
  return menu(*job, programs, open_console, run_menu, errors);
}

}  // namespace launcher

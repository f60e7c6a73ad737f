#pragma once

#include "common/record_list.h"

namespace exchange {

// A spreadsheet gives a number back in its own form (0.00781 for .00781, 210000000 for
// 2.1E+08, 10.5 for 10.50). Where such a number is the same value that the record in the same
// place of the job's file held, its field takes that record's text again, so that a job taken
// out and back with no change is the same file byte for byte. Both texts must be numbers: a
// field that stood blank, or held a text that reads as no number, is not put back over one the
// user gave.
void keep_unchanged_numbers(common::RecordList& records, const common::RecordList& before);

}  // namespace exchange

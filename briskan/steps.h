#pragma once

namespace briskan::step {

// Every step that can fail has its own number; the error handler shows it.
inline constexpr int kOpenLoadFile = 1010;
inline constexpr int kReadCaseCount = 1020;
inline constexpr int kReadCaseHeader = 1030;
inline constexpr int kReadNodeLoad = 1040;
inline constexpr int kReadMemberLoad = 1050;
inline constexpr int kCreateLoadFile = 2010;
inline constexpr int kWriteLoadFile = 2020;
inline constexpr int kCloseLoadFile = 2030;
inline constexpr int kOpenReport = 3010;
inline constexpr int kWriteReport = 3020;
inline constexpr int kCloseReport = 3030;

}  // namespace briskan::step

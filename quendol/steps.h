#pragma once

namespace quendol::step {

// Every step that can fail has its own number; the error handler shows it.
inline constexpr int kOpenPropertyFile = 1010;
inline constexpr int kReadCount = 1020;
inline constexpr int kReadRecord = 1030;
inline constexpr int kCreatePropertyFile = 2010;
inline constexpr int kWritePropertyFile = 2020;
inline constexpr int kClosePropertyFile = 2030;
inline constexpr int kOpenReport = 3010;
inline constexpr int kWriteReport = 3020;
inline constexpr int kCloseReport = 3030;

}  // namespace quendol::step

#pragma once

namespace tarvelo::step {

// Every step that can fail has its own number; the error handler shows it.
inline constexpr int kOpenMeshFile = 1010;
inline constexpr int kReadNodeCount = 1020;
inline constexpr int kReadNode = 1030;
inline constexpr int kReadMemberCount = 1040;
inline constexpr int kReadMember = 1050;
inline constexpr int kCreateMeshFile = 2010;
inline constexpr int kWriteMeshFile = 2020;
inline constexpr int kCloseMeshFile = 2030;
inline constexpr int kOpenNodeReport = 3010;
inline constexpr int kWriteNodeReport = 3020;
inline constexpr int kCloseNodeReport = 3030;
inline constexpr int kOpenMemberReport = 4010;
inline constexpr int kWriteMemberReport = 4020;
inline constexpr int kCloseMemberReport = 4030;

}  // namespace tarvelo::step

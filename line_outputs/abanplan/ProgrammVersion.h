#pragma once
// The program's version and product text as the plan printouts name it in their foot.
constexpr const char* ProgrammVersion = "5.4s";

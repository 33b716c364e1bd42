#pragma once
// Registered window messages: a name gets a message number that stays the same for the whole run. There
// is no server mode and no other process: the numbers only tie sender and receiver inside this program
// together.
#include <cstdint>
#include <string>

// The number of the named message; the same name (without regard to letter case) gives the same number,
// different names different numbers, all in the range of registered messages (0xC000 to 0xFFFF).
std::uint32_t RegisterWindowMessage(const std::string& name);

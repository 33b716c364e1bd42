#pragma once
// The traffic-day types 1, 2 and 3 and their supplementary types 4, 5 and 6.

// 1, 2, 3 become 4, 5, 6; every other value stays.
int VTagZuZusatztyp(int vtag);
// 4, 5, 6 become 1, 2, 3; every other value stays.
int ZusatztypZuVTag(int vtag);

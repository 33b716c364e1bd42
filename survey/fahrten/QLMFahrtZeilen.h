#pragma once
// The first and the last row of a trip as the survey imports read them: times without their boarding and
// alighting marks, any stop name (also one with a marker character), rows of a doubled loop section
// skipped.
class TLinienPlan;

// The row of the earliest time (ties: the earlier row); 0 when the trip has no time.
int QLMErsteZeile(const TLinienPlan& plan, int fahrt);
// The row of the latest time (ties: the later row); 0 when the trip has no time.
int QLMLetzteZeile(const TLinienPlan& plan, int fahrt);

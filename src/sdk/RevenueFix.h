#pragma once

// Impression revenues of the order of 1e-5 dollars come from some networks written with an exponent, and
// the event analytics service reads those wrongly; they are sent as a rounded amount instead.
class RevenueFix final {
  public:
    RevenueFix() = delete;

    // A revenue whose shortest text form ends in "e-05" becomes: rounded to 6 decimals, then to 5 with
    // halves to even, raised by 0.00005 when below it, then rounded to 4 decimals with halves away from
    // zero. Every other revenue comes back unchanged.
    static double Apply(double revenue);
    // Whether the shortest text form of the revenue, which has an exponent below 1e-4, ends in "e-05".
    static bool HasExponentMinusFive(double revenue);
};

/*
 * Computes the header's coordinate routines in long double and narrows to double only on return.
 * The Gauss-Krüger forward and inverse series work on the Bessel ellipsoid, whose quantities are
 * built once in a function-local static. Other ellipsoids are built per call from their axes.
 * GaussKruegerNachWGS84 chains four steps: inverse Gauss-Krüger, to cartesian at zero height, the
 * Helmert shift, and back to geographic on WGS84. GaussKruegerStreifenWechseln goes through
 * geographic coordinates.
 */
#include "timetable/grund/Geodaesie.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "foundation/text/TextHelfer.h"

namespace {

using Real = long double;

constexpr Real Pi = std::numbers::pi_v<long double>;

// The latitude iteration of KartesischNachGeo stops below this change (radians) or after this many passes.
constexpr Real BreitenGenauigkeit = 1e-12L;
// Caps the loop so that a point whose change never falls below BreitenGenauigkeit still ends; the
// last phi is then used as it stands.
constexpr int BreitenDurchgaenge = 101;
// Below this cosine of the latitude a point counts as lying on the polar axis.
constexpr Real PolachsenCosinus = 1e-12L;

Real Bogenmass(Real grad) {
    return grad * Pi / 180;
}
Real Gradmass(Real bogen) {
    return bogen * 180 / Pi;
}

// The quantities of one ellipsoid that every formula needs.
struct TEllipsoid {
    Real a, b;
    Real e2;   // first eccentricity squared
    Real ep2;  // second eccentricity squared
    // n is the third flattening (a - b) / (a + b), used by the footpoint-latitude series of
    // GaussKruegerNachGeo.
    Real n;

    // All derived quantities are fixed at construction; for Bessel e2 comes to about 0.00667.
    TEllipsoid(Real grossHalbachse, Real kleinHalbachse) : a(grossHalbachse), b(kleinHalbachse) {
        e2 = (a * a - b * b) / (a * a);
        ep2 = (a * a - b * b) / (b * b);
        n = (a - b) / (a + b);
    }
    // Prime-vertical radius at latitude phi.
    Real N(Real phi) const { return a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi)); }
    // Meridian radius at latitude phi.
    Real M(Real phi) const { return a * (1 - e2) / std::pow(1 - e2 * std::sin(phi) * std::sin(phi), 1.5L); }
    // eta squared, ep2 times cos² phi, through which the flattening enters the Gauss-Krüger
    // series; it is 0 at the poles.
    Real Eta2(Real phi) const { return ep2 * std::cos(phi) * std::cos(phi); }
};

// Built on the first call and shared by every later one, so the forward and inverse projections
// use the same Bessel quantities.
const TEllipsoid& Bessel() {
    static const TEllipsoid e(BesselA, BesselB);
    return e;
}

// Takes b before a, as Meridianbogenlaenge does. c = a²/b is the polar radius of curvature, and e
// here is the second eccentricity squared. The arc is a series with coefficients up to e to the
// fifth and sine terms of 2, 4, 6, 8 and 10 times phi. At phi = 0 every term vanishes, giving 0.
Real Bogenlaenge(Real b, Real a, Real phi) {
    const Real c = a * a / b;
    const Real e = (a * a - b * b) / (b * b);
    const Real e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e;
    const Real alpha = 1 - 3.0L / 4 * e + 45.0L / 64 * e2 - 175.0L / 256 * e3 + 11025.0L / 16384 * e4 -
                       43659.0L / 65536 * e5;
    const Real beta =
        3.0L / 4 * e - 15.0L / 16 * e2 + 525.0L / 512 * e3 - 2205.0L / 2048 * e4 + 72765.0L / 65536 * e5;
    const Real gamma = 15.0L / 64 * e2 - 105.0L / 256 * e3 + 2205.0L / 4096 * e4 - 10395.0L / 16384 * e5;
    const Real delta = 35.0L / 512 * e3 - 315.0L / 2048 * e4 + 31185.0L / 131072 * e5;
    const Real epsilon = 315.0L / 16384 * e4 - 3465.0L / 65536 * e5;
    const Real zeta = 693.0L / 131072 * e5;
    return c *
           (alpha * phi - beta / 2 * std::sin(2 * phi) + gamma / 4 * std::sin(4 * phi) -
            delta / 6 * std::sin(6 * phi) + epsilon / 8 * std::sin(8 * phi) - zeta / 10 * std::sin(10 * phi));
}

// std::to_chars in fixed notation ignores the locale and writes '.' as decimal point; 7.5 gives
// "7.5000000".
std::string SiebenStellen(double wert) {
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 7);
    return std::string(puffer, ergebnis.ptr);
}

}  // namespace

double Meridianbogenlaenge(double b, double a, double phi) {
    return static_cast<double>(Bogenlaenge(b, a, phi));
}

TGaussKruegerKoordinate GeoNachGaussKrueger(int meridian, double breite, double laenge) {
    const TEllipsoid& e = Bessel();
    // A meridian not divisible by 3 picks the 3° meridian nearest the longitude: 10.2° gives
    // trunc(11.7 / 3) = 3, so l0 = 9. A meridian divisible by 3 is used however far the longitude
    // lies from it.
    const int l0 = meridian % 3 == 0 ? meridian : 3 * static_cast<int>(std::trunc((laenge + 1.5) / 3));
    const Real phi = Bogenmass(breite);
    // l is the longitude difference to the central meridian in radians; both series below are in
    // powers of it.
    const Real l = Bogenmass(static_cast<Real>(laenge) - l0);
    const Real t = std::tan(phi), t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const Real eta2 = e.Eta2(phi), eta4 = eta2 * eta2;
    const Real N = e.N(phi);
    const Real c = std::cos(phi);
    const Real l2 = l * l;

    // Northing: the meridian arc to phi plus the even powers of l up to l⁸.
    const Real hoch =
        Bogenlaenge(e.b, e.a, phi) + l2 / 2 * N * t * c * c +
        l2 * l2 / 24 * N * t * std::pow(c, 4) * (5 - t2 + 9 * eta2 + 4 * eta4) +
        std::pow(l, 6) / 720 * N * t * std::pow(c, 6) * (61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2) +
        std::pow(l, 8) / 40320 * N * t * std::pow(c, 8) * (1385 - 3111 * t2 + 543 * t4 - t6);
    // Offset from the central meridian: the odd powers of l up to l⁷, negative west of it.
    const Real y = l * N * c + std::pow(l, 3) / 6 * N * std::pow(c, 3) * (1 - t2 + eta2) +
                   std::pow(l, 5) / 120 * N * std::pow(c, 5) *
                       (5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2 + 13 * eta4 - 64 * t2 * eta4) +
                   std::pow(l, 7) / 5040 * N * std::pow(c, 7) * (61 - 479 * t2 + 179 * t4 - t6);
    // The strip number l0 / 3 goes into the millions and 500 000 keeps the offset positive: l0 = 9
    // and y = 12 000 give 3 512 000.
    const Real rechts = static_cast<Real>(l0 / 3) * 1000000 + 500000 + y;
    return {static_cast<double>(rechts), static_cast<double>(hoch)};
}

TGeoKoordinate GaussKruegerNachGeo(double rechtswert, double hochwert) {
    const TEllipsoid& e = Bessel();
    // The strip is read back from the millions: 3 512 000 gives strip 3 and y = 12 000, so the
    // central meridian is 9°.
    const Real streifen = std::trunc(static_cast<Real>(rechtswert) / 1000000);
    const Real y = rechtswert - streifen * 1000000 - 500000;
    const Real n = e.n, n2 = n * n, n3 = n2 * n, n4 = n3 * n;
    // Radius of the rectifying sphere; hochwert / radius turns the northing into the angle mu,
    // from which the footpoint latitude phiF follows by a series in n.
    const Real radius = (e.a + e.b) / 2 * (1 + n2 / 4 + n4 / 64);
    const Real mu = hochwert / radius;
    const Real phiF = mu + (3 * n / 2 - 27 * n3 / 32) * std::sin(2 * mu) +
                      (21 * n2 / 16 - 55 * n4 / 32) * std::sin(4 * mu) + (151 * n3 / 96) * std::sin(6 * mu);
    const Real t = std::tan(phiF), t2 = t * t, t4 = t2 * t2;
    const Real eta2 = e.Eta2(phiF), eta4 = eta2 * eta2;
    const Real N = e.N(phiF), M = e.M(phiF);
    const Real c = std::cos(phiF);
    const Real y2 = y * y;

    // The latitude falls back from the footpoint latitude by terms in y² and y⁴; at y = 0 it
    // equals phiF.
    const Real breite = phiF - t / (2 * M * N) * y2 +
                        t / (24 * M * N * N * N) * (5 + 3 * t2 + eta2 - 4 * eta4 - 9 * t2 * eta2) * y2 * y2;
    const Real dl =
        y / (N * c) - (1 + 2 * t2 + eta2) / (6 * N * N * N * c) * y2 * y +
        (5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2) / (120 * std::pow(N, 5) * c) * y2 * y2 * y;
    // The longitude is the central meridian, 3 times the strip, plus dl.
    return {static_cast<double>(Gradmass(breite)), static_cast<double>(3 * streifen + Gradmass(dl))};
}

TKartesisch GeoNachKartesisch(double breite, double laenge, double hoehe, double a, double b) {
    const TEllipsoid e(a, b);
    const Real phi = Bogenmass(breite), lambda = Bogenmass(laenge);
    const Real N = e.N(phi);
    // N + h scales the horizontal radius. Z uses N(1 - e2) + h because the prime-vertical normal
    // meets the polar axis off the centre.
    return {static_cast<double>((N + hoehe) * std::cos(phi) * std::cos(lambda)),
            static_cast<double>((N + hoehe) * std::cos(phi) * std::sin(lambda)),
            static_cast<double>((N * (1 - e.e2) + hoehe) * std::sin(phi))};
}

TGeoHoehe KartesischNachGeo(double x, double y, double z, double a, double b) {
    const TEllipsoid e(a, b);
    const Real lambda = std::atan2(static_cast<Real>(y), static_cast<Real>(x));
    const Real p = std::hypot(static_cast<Real>(x), static_cast<Real>(y));
    // Starts from the geocentric latitude; each pass corrects it with N and sine of the previous
    // phi.
    Real phi = std::atan2(static_cast<Real>(z), p);
    for (int durchgang = 0; durchgang < BreitenDurchgaenge; ++durchgang) {
        const Real vorher = phi;
        phi = std::atan2(z + e.e2 * e.N(vorher) * std::sin(vorher), p);
        if (std::fabs(phi - vorher) < BreitenGenauigkeit) break;
    }
    // p / cos(phi) equals x / (cos(phi) cos(lambda)) wherever the latter is defined and stays defined on
    // the 90° meridian; only on the polar axis is the height taken along the axis.
    const Real c = std::cos(phi);
    const Real hoehe = c > PolachsenCosinus ? p / c - e.N(phi) : std::fabs(static_cast<Real>(z)) - e.b;
    return {static_cast<double>(Gradmass(phi)), static_cast<double>(Gradmass(lambda)),
            static_cast<double>(hoehe)};
}

// Small-angle form: only first-order rotation terms appear. The scale m = 1 + s multiplies the
// diagonal alone, so products of scale and rotation are dropped.
TKartesisch HelmertTransformation(double x, double y, double z, const THelmertParameter& p) {
    const Real X = x, Y = y, Z = z;
    const Real m = 1 + static_cast<Real>(p.s);
    return {static_cast<double>(p.dX + m * X - p.rZ * Y + p.rY * Z),
            static_cast<double>(p.dY + p.rZ * X + m * Y - p.rX * Z),
            static_cast<double>(p.dZ - p.rY * X + p.rX * Y + m * Z)};
}

TKartesisch BesselNachWGS84Kartesisch(double x, double y, double z) {
    return HelmertTransformation(x, y, z, DHDNNachWGS84Parameter);
}

TGeoKoordinate GaussKruegerNachWGS84(double rechtswert, double hochwert) {
    const TGeoKoordinate bessel = GaussKruegerNachGeo(rechtswert, hochwert);
    // Height 0 on Bessel; the height KartesischNachGeo returns on WGS84 is dropped.
    const TKartesisch k = GeoNachKartesisch(bessel.Breite, bessel.Laenge, 0, BesselA, BesselB);
    const TKartesisch w = BesselNachWGS84Kartesisch(k.X, k.Y, k.Z);
    const TGeoHoehe g = KartesischNachGeo(w.X, w.Y, w.Z, WGS84A, WGS84B);
    return {g.Breite, g.Laenge};
}

TGaussKruegerKoordinate GaussKruegerStreifenWechseln(int meridian, double rechtswert, double hochwert) {
    const TGeoKoordinate geo = GaussKruegerNachGeo(rechtswert, hochwert);
    // With a meridian not divisible by 3, the point lands in the strip nearest its own longitude.
    return GeoNachGaussKrueger(meridian, geo.Breite, geo.Laenge);
}

double GrosskreisEntfernung(double breite1, double laenge1, double breite2, double laenge2) {
    // Any NaN input returns NaN at once.
    if (std::isnan(breite1) || std::isnan(laenge1) || std::isnan(breite2) || std::isnan(laenge2))
        return std::nan("");
    // The central angle from its sine and cosine parts (atan2): exact for neighbouring points, where the
    // arc cosine of a value just below 1 loses most of its digits, and for antipodal points alike.
    const Real p1 = Bogenmass(breite1), p2 = Bogenmass(breite2);
    const Real dl = Bogenmass(static_cast<Real>(laenge2) - laenge1);
    const Real sin1 = std::sin(p1), cos1 = std::cos(p1), sin2 = std::sin(p2), cos2 = std::cos(p2);
    const Real quer = cos2 * std::sin(dl);
    const Real laengs = cos1 * sin2 - sin1 * cos2 * std::cos(dl);
    const Real naehe = sin1 * sin2 + cos1 * cos2 * std::cos(dl);
    const Real winkel = std::atan2(std::sqrt(quer * quer + laengs * laengs), naehe);
    // Two points on the equator one degree apart give winkel = π/180, so about 111 177 m.
    return static_cast<double>(GrosskreisErdradius * winkel);
}

std::string KoordinatenInURLEinsetzen(const std::string& vorlage, double breite, double laenge) {
    // Both values go through SiebenStellen; latitude 52.5 turns "$LAT" into "52.5000000".
    return TextErsetzen(TextErsetzen(vorlage, "$LAT", SiebenStellen(breite)), "$LON", SiebenStellen(laenge));
}

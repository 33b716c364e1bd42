#pragma once
// Coordinates of the timetable system: Gauss-Krüger coordinates on the Bessel ellipsoid (3° strips, the
// easting carrying the strip number in the millions), their conversion to geographic latitude and
// longitude, the datum shift from the German main triangulation network (DHDN) to WGS84, the change of
// strip, great-circle distances and the filling of coordinates into a web-address template.
//
// Angles are degrees in every interface (Meridianbogenlaenge alone takes radians); lengths are metres.
// All routines are pure; they compute in extended precision and give double results.
#include <string>

// ---- Ellipsoids and fixed parameters ----

// Bessel 1841: semi-major and semi-minor axis.
inline constexpr double BesselA = 6377397.155;
inline constexpr double BesselB = 6356078.96282;
// WGS84 as this system uses it: semi-major and semi-minor axis.
inline constexpr double WGS84A = 6378137.0;
inline constexpr double WGS84B = 6356752.31414;
// The earth radius of great-circle distances.
inline constexpr double GrosskreisErdradius = 6370000.0;

// A seven-parameter similarity transformation: shifts in metres, rotations in radians, scale as a
// fraction (8.3e-6 for 8.3 ppm).
struct THelmertParameter {
    double dX, dY, dZ;
    double rX, rY, rZ;
    double s;
};

// The published parameter set from DHDN (Potsdam datum, Bessel) to WGS84: 582 m, 105 m, 414 m,
// 1.04", 0.35", -3.08", 8.3 ppm.
inline constexpr THelmertParameter DHDNNachWGS84Parameter{
    582.0, 105.0, 414.0, 5.042062283539175e-6, 1.696847883883376e-6, -1.4932261378173708e-5, 8.3e-6};

// ---- Coordinate pairs ----

struct TGaussKruegerKoordinate {
    double Rechtswert = 0;  // strip * 1 000 000 + 500 000 + distance from the central meridian
    double Hochwert = 0;    // distance from the equator along the projected meridian
};

struct TGeoKoordinate {
    double Breite = 0;  // latitude, degrees
    double Laenge = 0;  // longitude, degrees
};

struct TGeoHoehe {
    double Breite = 0;  // degrees
    double Laenge = 0;  // degrees
    double Hoehe = 0;   // metres above the ellipsoid
};

struct TKartesisch {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// ---- Conversions ----

// Meridian arc length from the equator to latitude phi (radians) on the ellipsoid with semi-minor axis b
// and semi-major axis a.
double Meridianbogenlaenge(double b, double a, double phi);

// Geographic (Bessel) to Gauss-Krüger. The central meridian is the given one when it is divisible by 3;
// otherwise the 3° meridian nearest to the longitude.
TGaussKruegerKoordinate GeoNachGaussKrueger(int meridian, double breite, double laenge);

// Gauss-Krüger to geographic, both on the Bessel ellipsoid.
TGeoKoordinate GaussKruegerNachGeo(double rechtswert, double hochwert);

// Geographic coordinates with height to earth-centred cartesian ones on the ellipsoid (a, b).
TKartesisch GeoNachKartesisch(double breite, double laenge, double hoehe, double a, double b);

// Earth-centred cartesian coordinates to latitude, longitude and height on the ellipsoid (a, b). On the
// polar axis the height is measured along it (|Z| - b).
TGeoHoehe KartesischNachGeo(double x, double y, double z, double a, double b);

// The small-angle seven-parameter similarity transformation.
TKartesisch HelmertTransformation(double x, double y, double z, const THelmertParameter& parameter);

// HelmertTransformation with DHDNNachWGS84Parameter.
TKartesisch BesselNachWGS84Kartesisch(double x, double y, double z);

// Gauss-Krüger (DHDN) to WGS84 latitude and longitude, as online maps expect them.
TGeoKoordinate GaussKruegerNachWGS84(double rechtswert, double hochwert);

// The same point in the strip of the given meridian (line sketches draw everything in the 9° strip).
TGaussKruegerKoordinate GaussKruegerStreifenWechseln(int meridian, double rechtswert, double hochwert);

// Great-circle distance in metres on the sphere of GrosskreisErdradius; NaN when any input is NaN.
double GrosskreisEntfernung(double breite1, double laenge1, double breite2, double laenge2);

// Every "$LAT" of the template becomes the latitude, then every "$LON" the longitude, each with seven
// decimals and '.' as decimal point.
std::string KoordinatenInURLEinsetzen(const std::string& vorlage, double breite, double laenge);

/*
 * Checks the geodesy functions against fixed reference values. It covers Gauss-Krüger to Bessel
 * geographic and to WGS84, geographic to Gauss-Krüger with strip choice, strip switching and
 * return, meridian arc length, the cartesian round trip, the DHDN Helmert shift, great-circle
 * distance and URL placeholder substitution. Each GKPunkte row serves two tests, once for the
 * Bessel result and once for the WGS84 result. The tests share only the constants in the anonymous
 * namespace, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "timetable/grund/Geodaesie.h"

// Reference values below were computed independently at 40 digits: the exact transverse Mercator
// projection (Krüger series to n^6, inverted numerically), the closed cartesian formulas and an iterated
// geodetic latitude. 1e-7 degrees is about one centimetre, the last digit written into map addresses.
namespace {

// Used for every latitude and longitude compared with a reference value.
constexpr double GradToleranz = 1e-7;
// Used for eastings and northings, one centimetre to match the angular tolerance.
constexpr double MeterToleranz = 0.01;

// One Gauss-Krüger input with its two expected outputs; as the tests below show, a leading 3 in
// the easting means the 9° strip, a leading 4 the 12° strip, and 500000 after that digit lies on
// the strip meridian.
struct TGKPunkt {
    double Rechtswert, Hochwert;
    double Breite, Laenge;        // Bessel
    double WGSBreite, WGSLaenge;  // WGS84 after the datum shift
};

// Two points in the 9° strip and one in the 12° strip; 3600000 lies 100 km east of the 9°
// meridian, so series terms far from the meridian are exercised too.
const TGKPunkt GKPunkte[] = {
    {3477000, 5550000, 50.0869556950141, 8.67858045727071, 50.0858019160161, 8.67759182236431},
    {4468000, 5430000, 49.0075097527553, 11.5625534171959, 49.0064923597553, 11.5611638487264},
    {3600000, 5400000, 48.7305216894572, 10.3595104635011, 48.7295280568212, 10.3582950251269},
};

}  // namespace

TEST(GeodaesieTest, GaussKruegerNachGeoTrifftReferenzwerte) {
    for (const auto& p : GKPunkte) {
        // The easting names the failing row in the test output.
        SCOPED_TRACE(p.Rechtswert);
        const TGeoKoordinate g = GaussKruegerNachGeo(p.Rechtswert, p.Hochwert);
        EXPECT_NEAR(g.Breite, p.Breite, GradToleranz);
        EXPECT_NEAR(g.Laenge, p.Laenge, GradToleranz);
    }
}

TEST(GeodaesieTest, UrsprungDesNeunGradStreifens) {
    // Easting 3500000 is the meridian of the 9° strip and northing 0 the equator, so the result is
    // exactly (0, 9) and a 1e-12 tolerance suffices.
    const TGeoKoordinate g = GaussKruegerNachGeo(3500000, 0);
    EXPECT_NEAR(g.Breite, 0.0, 1e-12);
    EXPECT_NEAR(g.Laenge, 9.0, 1e-12);
}

TEST(GeodaesieTest, GaussKruegerNachWGS84TrifftReferenzwerte) {
    for (const auto& p : GKPunkte) {
        SCOPED_TRACE(p.Rechtswert);
        // The expected WGS84 latitude differs from the Bessel one by about 0.00115 degrees
        // (50.0869557 against 50.0858019), so a missing datum shift fails by far more than the
        // tolerance.
        const TGeoKoordinate g = GaussKruegerNachWGS84(p.Rechtswert, p.Hochwert);
        EXPECT_NEAR(g.Breite, p.WGSBreite, GradToleranz);
        EXPECT_NEAR(g.Laenge, p.WGSLaenge, GradToleranz);
    }
}

TEST(GeodaesieTest, GeoNachGaussKruegerTrifftReferenzwerte) {
    struct Fall {
        // The meridian asked for; the last row shows it is overridden when it is no strip
        // meridian.
        int Meridian;
        double Breite, Laenge;
        double Rechtswert, Hochwert;
    };
    // In the last row longitude 10.6 lands in the 12° strip: easting 4399639.9 is about 100 km
    // west of 4500000, matching 1.4° at latitude 50.
    const Fall faelle[] = {
        {9, 50.1, 8.7, 3478538.5548003, 5551444.38562614},
        {12, 48.5, 11.2, 4440886.29384316, 5373785.65935128},
        {9, 52.0, 10.4, 3596135.16377768, 5763676.28362043},
        // meridian 10 is no strip meridian: the strip follows the longitude
        {10, 50.0, 10.6, 4399639.90322315, 5541218.89767905},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Rechtswert);
        const TGaussKruegerKoordinate gk = GeoNachGaussKrueger(f.Meridian, f.Breite, f.Laenge);
        EXPECT_NEAR(gk.Rechtswert, f.Rechtswert, MeterToleranz);
        EXPECT_NEAR(gk.Hochwert, f.Hochwert, MeterToleranz);
    }
}

TEST(GeodaesieTest, AufDemMittelmeridianIstDerRechtswertGenau500000) {
    // EXPECT_DOUBLE_EQ allows only a few ulps, so any easting term that is not exactly zero on the
    // meridian shows up at every latitude.
    for (double breite : {0.0, 30.0, 47.5, 54.9}) {
        const TGaussKruegerKoordinate gk = GeoNachGaussKrueger(9, breite, 9);
        EXPECT_DOUBLE_EQ(gk.Rechtswert, 3500000.0) << breite;
    }
    // With meridian 10 and longitude 10.6 the result must be in the 4-million band and west of its
    // meridian value 4500000.
    const TGaussKruegerKoordinate zwoelf = GeoNachGaussKrueger(10, 50, 10.6);
    EXPECT_GE(zwoelf.Rechtswert, 4000000.0);
    EXPECT_LT(zwoelf.Rechtswert, 4500000.0);
}

TEST(GeodaesieTest, StreifenwechselUndRueckweg) {
    // 4468000/5430000 lies in the 12° strip; in the 9° strip it is about 1.56° east of the meridian
    const TGaussKruegerKoordinate neun = GaussKruegerStreifenWechseln(9, 4468000, 5430000);
    // Between 3600000 and 3700000 means 100 to 200 km east of the 9° meridian, which fits about
    // 1.56° at latitude 49.
    EXPECT_GT(neun.Rechtswert, 3600000.0);
    EXPECT_LT(neun.Rechtswert, 3700000.0);
    // Converting the switched coordinates must give the second GKPunkte point again, so the strip
    // change keeps the location.
    const TGeoKoordinate g = GaussKruegerNachGeo(neun.Rechtswert, neun.Hochwert);
    EXPECT_NEAR(g.Breite, 49.0075097527553, GradToleranz);
    EXPECT_NEAR(g.Laenge, 11.5625534171959, GradToleranz);
    // Switching back must return the input within a centimetre, although errors from both
    // conversions add up.
    const TGaussKruegerKoordinate zurueck = GaussKruegerStreifenWechseln(12, neun.Rechtswert, neun.Hochwert);
    EXPECT_NEAR(zurueck.Rechtswert, 4468000, MeterToleranz);
    EXPECT_NEAR(zurueck.Hochwert, 5430000, MeterToleranz);
}

TEST(GeodaesieTest, MeridianbogenlaengeVomAequatorZumPol) {
    // The latitude argument is in radians, as the pi/2 and 50*pi/180 calls show; the B constant
    // comes before the A constant here.
    EXPECT_DOUBLE_EQ(Meridianbogenlaenge(BesselB, BesselA, 0), 0.0);
    // a quarter meridian of the Bessel ellipsoid
    EXPECT_NEAR(Meridianbogenlaenge(BesselB, BesselA, std::numbers::pi / 2), 10000855.7644, 0.001);
    EXPECT_NEAR(Meridianbogenlaenge(BesselB, BesselA, 50 * std::numbers::pi / 180), 5540279.54196, 0.001);
}

TEST(GeodaesieTest, KartesischHinUndZurueck) {
    // Latitude and longitude in degrees and height in metres, followed by the A constant and then
    // the B constant, which is the opposite order from Meridianbogenlaenge.
    const TKartesisch k = GeoNachKartesisch(50, 8, 100, BesselA, BesselB);
    EXPECT_NEAR(k.X, 4067454.4588658, 0.001);
    EXPECT_NEAR(k.Y, 571643.444762963, 0.001);
    EXPECT_NEAR(k.Z, 4862370.85420942, 0.001);
    // Recovering 50°, 8° within 1e-10 degrees and the height within 1 mm shows the latitude
    // iteration converges.
    const TGeoHoehe g = KartesischNachGeo(k.X, k.Y, k.Z, BesselA, BesselB);
    EXPECT_NEAR(g.Breite, 50, 1e-10);
    EXPECT_NEAR(g.Laenge, 8, 1e-10);
    EXPECT_NEAR(g.Hoehe, 100, 0.001);
}

TEST(GeodaesieTest, KartesischNachGeoAufDenAchsen) {
    // Height 50 at z = WGS84B + 50 shows the B constant is the polar semi-axis; the longitude is
    // left unchecked because it is undefined on the axis.
    const TGeoHoehe pol = KartesischNachGeo(0, 0, WGS84B + 50, WGS84A, WGS84B);
    EXPECT_DOUBLE_EQ(pol.Breite, 90.0);
    EXPECT_NEAR(pol.Hoehe, 50, 1e-6);
    // Height 20 at y = WGS84A + 20 on the equator shows the A constant is the equatorial radius.
    const TGeoHoehe ost = KartesischNachGeo(0, WGS84A + 20, 0, WGS84A, WGS84B);
    EXPECT_NEAR(ost.Breite, 0, 1e-12);
    EXPECT_DOUBLE_EQ(ost.Laenge, 90.0);
    EXPECT_NEAR(ost.Hoehe, 20, 1e-6);
}

TEST(GeodaesieTest, HelmertMitDenDHDNParametern) {
    // At the origin the scale and rotation terms multiply zero, so only the translation 582, 105,
    // 414 m remains and exact equality holds.
    const TKartesisch null = BesselNachWGS84Kartesisch(0, 0, 0);
    EXPECT_DOUBLE_EQ(null.X, 582.0);
    EXPECT_DOUBLE_EQ(null.Y, 105.0);
    EXPECT_DOUBLE_EQ(null.Z, 414.0);
    // a million metres on each axis shows scale and rotations: 1.04", 0.35", -3.08" are
    // 5.0421, 1.6968 and -14.9323 metres per million
    const TKartesisch x = BesselNachWGS84Kartesisch(1e6, 0, 0);
    // The scale adds 8.3 m per million metres to X; the rotations move Y by -14.93 m and Z by
    // -1.70 m.
    EXPECT_NEAR(x.X, 582 + 1e6 + 8.3, 1e-6);
    EXPECT_NEAR(x.Y, 105 - 14.932261378, 1e-6);
    EXPECT_NEAR(x.Z, 414 - 1.696847884, 1e-6);
    const TKartesisch z = BesselNachWGS84Kartesisch(0, 0, 1e6);
    // On the Z axis the rotations give +1.70 m in X and -5.04 m in Y, and Z receives the 8.3 m
    // scale part.
    EXPECT_NEAR(z.X, 582 + 1.696847884, 1e-6);
    EXPECT_NEAR(z.Y, 105 - 5.042062284, 1e-6);
    EXPECT_NEAR(z.Z, 414 + 1e6 + 8.3, 1e-6);
}

TEST(GeodaesieTest, GrosskreisEntfernung) {
    // Identical points must give exactly zero.
    EXPECT_DOUBLE_EQ(GrosskreisEntfernung(50.1, 8.7, 50.1, 8.7), 0.0);
    // Half the equator equals pi times 6370000, so the sphere radius used is 6370000 m.
    EXPECT_NEAR(GrosskreisEntfernung(0, 0, 0, 180), std::numbers::pi * 6370000, 1e-6);
    EXPECT_NEAR(GrosskreisEntfernung(50, 8, 51, 9), 131759.789771246, 1e-4);
    // A NaN in any coordinate must give NaN, not a number or an exception.
    EXPECT_TRUE(std::isnan(GrosskreisEntfernung(std::nan(""), 0, 0, 0)));
    EXPECT_TRUE(std::isnan(GrosskreisEntfernung(0, 0, 0, std::nan(""))));
}

// A point is at distance 0 from itself at every latitude, and a step of 1e-7 degrees (about 1 cm) along a
// meridian gives its arc length; an arc cosine of a value just below 1 gets neither right.
TEST(GeodaesieTest, GrosskreisEntfernungKleinerWinkel) {
    // Both poles and latitudes 0.01° from them are included, where small-angle handling is most
    // delicate.
    const double breiten[] = {-90,  -89.99, -60,        -45, -12.5, 0,     12.5, 33.3,
                              45.0, 50.1,   51.7654321, 60,  80,    89.99, 90};
    const double laengen[] = {-179.5, 0, 6.0831, 12.5};
    const double schritt = 1e-7;
    // Expected arc of a 1e-7 degree step: radius times the step in radians, about 0.0111 m for
    // radius 6370000.
    const double bogen = GrosskreisErdradius * schritt * std::numbers::pi / 180;
    for (double breite : breiten)
        for (double laenge : laengen) {
            // EXPECT_EQ rather than NEAR: the distance of a point to itself must be exactly zero.
            EXPECT_EQ(GrosskreisEntfernung(breite, laenge, breite, laenge), 0.0) << breite << " " << laenge;
            // At 90 a further step north would pass beyond the pole, so only the self-distance is
            // checked there.
            if (breite < 90) {
                // The tolerance is one millionth of the arc, about 1e-8 m.
                EXPECT_NEAR(GrosskreisEntfernung(breite, laenge, breite + schritt, laenge), bogen,
                            bogen * 1e-6)
                    << breite << " " << laenge;
            }
        }
}

TEST(GeodaesieTest, KoordinatenInURLEinsetzen) {
    // Each occurrence of $LAT and $LON is replaced, not only the first, and values are written
    // with seven decimals.
    EXPECT_EQ(KoordinatenInURLEinsetzen("https://karte.example/?lat=$LAT&lon=$LON&z=$LAT", 1.5, 2.25),
              "https://karte.example/?lat=1.5000000&lon=2.2500000&z=1.5000000");
    // The second argument fills $LON and the first $LAT, each rounded to seven decimals:
    // -8.677591823 gives -8.6775918.
    EXPECT_EQ(KoordinatenInURLEinsetzen("$LON,$LAT", 50.08580191, -8.677591823), "-8.6775918,50.0858019");
    // A template without placeholders is returned unchanged.
    EXPECT_EQ(KoordinatenInURLEinsetzen("ohne Platzhalter", 1, 2), "ohne Platzhalter");
}

#!/usr/bin/env python3
"""Prints the trips of a GTFS feed in a form that does not depend on ids given by a tool: one line a trip,
route short name, direction and every stop time (stop_id, arrival, departure, pickup and drop-off type),
sorted. Two feeds hold the same trips when their outputs are equal.

Usage: gtfs_fahrten.py FEED
"""

import csv
import os
import sys


def tabelle(ordner, name):
    with open(os.path.join(ordner, name), encoding="utf-8-sig", newline="") as datei:
        return list(csv.DictReader(datei))


def main():
    ordner = sys.argv[1]
    linien = {r["route_id"]: r.get("route_short_name", "") for r in tabelle(ordner, "routes.txt")}
    fahrten = {t["trip_id"]: t for t in tabelle(ordner, "trips.txt")}
    halte = {}
    for h in tabelle(ordner, "stop_times.txt"):
        halte.setdefault(h["trip_id"], []).append(h)
    zeilen = []
    for fahrt_id, liste in halte.items():
        fahrt = fahrten[fahrt_id]
        liste.sort(key=lambda h: int(h["stop_sequence"]))
        teile = [linien[fahrt["route_id"]], fahrt.get("direction_id", "")]
        for h in liste:
            teile.append("%s@%s/%s/%s%s" % (h["stop_id"], h["arrival_time"], h["departure_time"],
                                             h.get("pickup_type") or "0", h.get("drop_off_type") or "0"))
        zeilen.append(" ".join(teile))
    for zeile in sorted(zeilen):
        print(zeile)


if __name__ == "__main__":
    main()

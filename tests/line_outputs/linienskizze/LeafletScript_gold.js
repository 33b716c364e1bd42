/* Erstellt von Quorada 5.4s am 10. Dezember 2026 um 9.05 Uhr */

var marker1 = L.marker([53.502533,9.918242], {icon: iconPunktGrun}).addTo(map);
marker1.bindPopup("Altstadt");
var marker2 = L.marker([53.506909,9.933409], {icon: iconPunktBlau}).addTo(map);
marker2.bindPopup("Markt \"Alt\" &amp; &lt;Neu&gt;");
var marker3 = L.marker([53.511282,9.948579], {icon: iconPunktGrun}).addTo(map);
marker3.bindPopup("Bahnhof; Vorplatz");
var markerUSAR3 = L.marker([53.510371,9.950066], {icon: iconPunktGrun}).addTo(map);
markerUSAR3.bindPopup("Bahnhof; Vorplatz");
var marker4 = L.marker([53.515653,9.963753], {icon: iconPunktGrun}).addTo(map);
marker4.bindPopup("Schule");

var latlngs = [
[[53.502533,9.918242],[53.506909,9.933409],[53.511282,9.948579]],
[[53.510371,9.950066],[53.515653,9.963753]],
[[53.511282,9.948579],[53.506909,9.933409]]
];

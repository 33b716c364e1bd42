mod;DD.MM.YYYY;HH:MM:SS;free
src;"Quorada-Test";"14.12.2026";"21:00:00"
chs;"ISO8859-1"
ver;"1.4"
ifv;"1.4"
dve;"1.4"
fft;""
tbl;REC_ORT
atr;BASIS_VERSION;ONR_TYP_NR;ORT_NR;ORT_NAME;ORT_REF_ORT;ORT_REF_ORT_TYP;ORT_REF_ORT_LANGNR;ORT_REF_ORT_KUERZEL;ORT_REF_ORT_NAME;ZONE_WABE_NR;TARIF_BEREICH;TARIF_REGBEREICHE
frm;num[9.0];num[2.0];num[6.0];char[40];num[6.0];num[2.0];num[9.0];char[8];char[40];num[5.0];char[8];char[8]
rec;1;1;101;"Rabenwald, Hbf";101;1;900101;"RWHBF";"Rabenwald Hbf";100;"A";""
rec;1;1;102;"Kühlenbrück, Mitte";102;1;900102;"KBMI";"Kühlenbrück Mitte";200;"B";""
rec;1;1;103;"Fährstedt";103;1;900103;"FST";"Fährstedt";300;"B";""
rec;1;1;104;"Ostermünde, Hafen";104;1;900104;"OMH";"Ostermünde Hafen";400;"C";""
end;4
eof;1

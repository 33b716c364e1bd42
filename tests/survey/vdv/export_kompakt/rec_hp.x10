mod;DD.MM.YYYY;HH:MM:SS;free
src;"Quorada-Test";"14.12.2026";"21:00:00"
chs;"ISO8859-1"
ver;"1.4"
ifv;"1.4"
dve;"1.4"
fft;""
tbl;REC_HP
atr;BASIS_VERSION;ONR_TYP_NR;ORT_NR;HALTEPUNKT_NR;ZUSATZ_INFO
frm;num[9.0];num[2.0];num[6.0];num[3.0];char[40]
rec;1;1;101;1;"Rabenwald Hbf Steig 1"
rec;1;1;101;2;"Rabenwald Hbf Steig 2"
rec;1;1;102;1;"Kühlenbrück Mitte"
rec;1;1;103;1;"Fährstedt"
rec;1;1;104;1;"Ostermünde ""Hafen""; Anleger"
end;5
eof;1

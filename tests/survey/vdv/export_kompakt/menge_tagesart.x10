mod;DD.MM.YYYY;HH:MM:SS;free
src;"Quorada-Test";"14.12.2026";"21:00:00"
chs;"ISO8859-1"
ver;"1.4"
ifv;"1.4"
dve;"1.4"
fft;""
tbl;MENGE_TAGESART
atr;BASIS_VERSION;TAGESART_NR;TAGESART_TEXT
frm;num[9.0];num[3.0];char[40]
rec;1;1;"Montag - Freitag"
rec;1;2;"Samstag"
rec;1;3;"Sonn- und Feiertag"
end;3
eof;1

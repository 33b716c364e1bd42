mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; MENGE_FGR
atr; BASIS_VERSION; FGR_NR; FGR_TEXT
frm; num[9.0]; num[3.0]; char[40]
rec;         1;   1; "Normalverkehr                           "  
rec;         1;   2; "Spätverkehr                             "  
end; 2
eof; 1

mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; MENGE_BEREICH
atr; BASIS_VERSION; BEREICH_NR; STR_BEREICH; BEREICH_TEXT
frm; num[9.0]; num[3.0]; char[6]; char[40]
rec;         1;   1; "RW    "  ; "Rabenwald                               "  
rec;         1;   2; "KB    "  ; "Kühlenbrück                             "  
end; 2
eof; 1

mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; MENGE_FZG_TYP
atr; BASIS_VERSION; FZG_TYP_NR; FZG_LAENGE; FZG_TYP_SITZ; FZG_TYP_STEH; FZG_TYP_TEXT; SONDER_PLATZ; STR_FZG_TYP
frm; num[9.0]; num[3.0]; num[3.0]; num[3.0]; num[3.0]; char[40]; num[3.0]; char[6]
rec;         1;   1;  12;  35;  60; "Standardbus                             "  ;   2; "SB    "  
rec;         1;   2;    ;  16;  20; "Kleinbus                                "  ;    ; "KB    "  
end; 2
eof; 1

mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; REC_LID
atr; BASIS_VERSION; LI_NR; STR_LI_VAR; ROUTEN_NR; LI_RI_NR; BEREICH_NR; LI_KUERZEL; LIDNAME; ROUTEN_ART; LINIEN_CODE; TARIF_ZUSCHLAG; RBL_LINIE; UNTERLINIE; TARIFGEMEINSCHAFT_DOM
frm; num[9.0]; num[6.0]; char[6]; num[4.0]; num[2.0]; num[3.0]; char[6]; char[40]; num[2.0]; num[4.0]; num[2.0]; num[3.0]; num[3.0]; num[3.0]
rec;         1;     10; "1     "  ;    1;  1;   1; "10    "  ; "Rabenwald - Ostermünde                  "  ;  1;   10;  0;  10;   0;   0
rec;         1;     10; "2     "  ;    2;  2;    ; "10    "  ; "Ostermünde - Fährstedt                  "  ;  1;   10;  0;  10;   0;    
rec;         1;     20; "1     "  ;    1;  1;   2; "20    "  ; "Rabenwald - Fährstedt                   "  ;  1;   20;  0;  20;   0;   0
rec;         1;     30; "1     "  ;    1;  1;   1; "30    "  ; "ab Fährstedt                            "  ;  1;   30;  0;  30;   0;   0
end; 4
eof; 1

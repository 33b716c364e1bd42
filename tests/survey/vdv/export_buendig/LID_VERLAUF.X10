mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; LID_VERLAUF
atr; BASIS_VERSION; LI_LFD_NR; LI_NR; STR_LI_VAR; ONR_TYP_NR; ORT_NR; ZNR_NR; ANR_NR; EINFANGBEREICH; LI_KNOTEN; TARIF_KURZSTRECKE
frm; num[9.0]; num[3.0]; num[6.0]; char[6]; num[2.0]; num[6.0]; num[4.0]; num[4.0]; num[4.0]; num[1.0]; num[1.0]
rec;         1;   4;     10; "1     "  ;  1;    104;    1;     ;    5; 1; 0
rec;         1;   2;     20; "1     "  ;  1;    103;    2;     ;    5;  ; 0
rec;         1;   3;     10; "1     "  ;  1;    103;    1;     ;    5; 0; 0
rec;         1;   2;     10; "2     "  ;  1;    103;    2;     ;    5; 1; 0
rec;         1;   2;     10; "1     "  ;  1;    102;    1;     ;    5; 0; 0
rec;         1;   1;     20; "1     "  ;  1;    101;    2;     ;    5;  ; 0
rec;         1;   1;     10; "2     "  ;  1;    104;    2;     ;    5; 1; 0
rec;         1;   1;     10; "1     "  ;  1;    101;    1;     ;    5; 1; 0
rec;         1;   3;     30; "1     "  ;  1;    104;    1;     ;    5; 1; 0
rec;         1;   2;     30; "1     "  ;  1;    103;    1;     ;    5; 1; 0
end; 10
eof; 1

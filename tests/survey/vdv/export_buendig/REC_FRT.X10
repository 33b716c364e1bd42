mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; REC_FRT
atr; BASIS_VERSION; FRT_FID; FRT_START; LI_NR; TAGESART_NR; LI_KU_NR; FAHRTART_NR; FGR_NR; STR_LI_VAR; UM_UID; FAHRT_TYP_NR; FAHRTENART
frm; num[9.0]; num[20.0]; num[6.0]; num[6.0]; num[3.0]; num[4.0]; num[2.0]; num[3.0]; char[6]; num[6.0]; num[2.0]; char[8]
rec;         1;                 1001;  21600;     10;   1;    1;  1;   1; "1     "  ;    501;  1; "N       "  
rec;         1;           2147483648;  64800;     10;   1;    2;  1;   2; "2     "  ;    502;  1; "N       "  
rec;         1;     9007199254740993;  30000;     30;   2;    1;  1;   1; "1     "  ;    503;  1; "N       "  
rec;         1;                 1002;      0;     20;   3;    1;  1;   1; "1     "  ;    504;  1; "E       "  
end; 4
eof; 1

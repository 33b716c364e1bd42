mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; SEL_FZT_FELD
atr; BASIS_VERSION; BEREICH_NR; FGR_NR; ONR_TYP_NR; ORT_NR; SEL_ZIEL; SEL_ZIEL_TYP; SEL_FZT
frm; num[9.0]; num[3.0]; num[3.0]; num[2.0]; num[6.0]; num[6.0]; num[2.0]; num[6.0]
rec;         1;   1;   1;  1;    103;    104;  1;    360
rec;         1;   1;   1;  1;    101;    102;  1;    300
rec;         1;   1;   2;  1;    104;    103;  1;    400
rec;         1;   1;   1;  1;    102;    103;  1;    420
rec;         1;   2;   1;  1;    101;    102;  1;    999
end; 5
eof; 1

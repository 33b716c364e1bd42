mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; ORT_HZTF
atr; BASIS_VERSION; FGR_NR; ONR_TYP_NR; ORT_NR; HP_HZT
frm; num[9.0]; num[3.0]; num[2.0]; num[6.0]; num[5.0]
rec;         1;   1;  1;    104;   120
rec;         1;   1;  1;    102;    60
rec;         1;   1;  1;    103;   -30
rec;         1;   1;  1;    101;    30
rec;         1;   2;  1;    104;     0
end; 5
eof; 1

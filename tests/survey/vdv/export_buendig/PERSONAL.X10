mod; DD.MM.YYYY; HH:MM:SS; free
src; "Quorada-Test"; "14.12.2026"; "21:00:00"
chs; "ISO8859-1"
ver; "1.4"
ifv; "1.4"
dve; "1.4"
fft; ""
tbl; PERSONAL
atr; BASIS_VERSION; FAHRER_NR; UNTERNEHMEN; NAME; PERSONAL_NR; WOHNORT; PLZ; STRASSEUNDNR; TELEFONNR; MOBILTELNR
frm; num[9.0]; num[6.0]; num[3.0]; char[40]; num[6.0]; char[40]; char[5]; char[40]; char[20]; char[20]
rec;         1;      7;   1; "Erika Mustermann                        "  ;   4711; "Rabenwald                               "  ; "99901"  ; "Hauptstraﬂe 1                           "  ; "09998 123           "  ; "0170 123            "  
end; 1
eof; 1

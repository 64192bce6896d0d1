000100 05  LOOSE-A         PIC X(3).
000200 05  LOOSE-B         PIC S9(4) COMP SYNC.
000300 01  SYNC-REC.
000400     05  S-A             PIC X(3).
000500     05  S-B             PIC S9(4) COMP SYNC.
000600     05  S-G.
000700         10  S-C         PIC X.
000800         10  S-D         PIC S9(9) COMP SYNC.
000900         10  S-E         PIC X(2).
001000             88  S-E-OK  VALUE 'OK'.
001100         10  S-F         PIC S9(4) COMP SYNC.
001200     05  S-H             PIC X(5) OCCURS 3.
001300     05  S-I             PIC S9(4) COMP SYNC RIGHT.
001400     05  S-G2            SYNC.
001500         10  S-C         PIC X.
001600         10  S-J         PIC S9(9) COMP SYNC.
001700     05  S-K             PIC X(3).
001800         10  S-K1        PIC X.
001900     05  S-L             PIC S9(4) COMP SYNC.
002000     05  S-M.
002100     05  S-BAD           PIC X(3) ACCEPT.
002200     05  S-AFTER         PIC X.

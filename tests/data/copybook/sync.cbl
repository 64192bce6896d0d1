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
002100     05  S-N             PIC S9(9) COMP SYNC.
002200         88  S-N-ZERO    VALUE 0.
002300     05  S-P.
002400         10  S-Q         PIC X.
002500         10  S-Q         PIC X.
002600             15  S-R     PIC X(2).
002700         10  S-S         PIC S9(4) COMP SYNC.
002800     05  S-T             PIC X(3).
002900         88  S-T-A       VALUE 'AAA'.
003000         10  S-T1        PIC X.
003100     05  S-U             PIC S9(4) COMP SYNC LEFT.
003200     05  S-V             COMP.
003300         10  S-W         PIC S9(4) SYNC.
003400         10  S-X         PIC S9(9) SYNC.
003500     05  S-Y             PIC X OCCURS 2.
003600     05  S-Y             PIC X OCCURS 5.
003700     05  S-Z             PIC S9(9) COMP SYNC.
003800 01  SYNC-REC2.
003900     05  T-A             PIC X.
004000     05  T-X REDEFINES T-A PIC S9(4) COMP SYNC.
004100     05  T-B             PIC S9(4) COMP SYNC.
004200     05  S-C             PIC X.
004300     05  T-D             PIC S9(9) COMP SYNC.
004400     05  FILLER          PIC X.
004500     05  FILLER          PIC X.
004600     05  T-E             PIC S9(4) COMP SYNC.
004700     05  T-F             PIC X OCCURS 4.
004800     05  T-F             PIC X.
004900     05  T-F             PIC X OCCURS 6.
005000     05  T-G             PIC S9(4) COMP SYNC.

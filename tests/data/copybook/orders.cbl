000100******************************************************************ORDERS
000200* ORDER FILE RECORDS                                              ORDERS
000300******************************************************************ORDERS
000400 01  ORDER-HEADER.                                                ORDERS
000500     05  OH-TYPE             PIC X.                               ORDERS
000600         88  OH-NEW          VALUE 'N'.                           ORDERS
000700         88  OH-CHANGE       VALUE 'C'.                           ORDERS
000800     05  OH-NUMBER           PIC 9(8).                            ORDERS
000900     05  OH-COUNT            PIC S9(4) COMP SYNC.                 ORDERS
001000     05  OH-TOTAL            PIC S9(9)V99 USAGE IS COMP-3.        ORDERS
001100     05  OH-DATE.                                                 ORDERS
001200         10  OH-YEAR         PIC 9(4).                            ORDERS
001300         10  OH-MONTH        PIC 99.                              ORDERS
001400     05  FILLER              PIC X(10).                           ORDERS
001500 01  ORDER-LINE.                                                  ORDERS
001600     05  OL-TYPE             PIC X.                               ORDERS
001700     05  OL-ITEM             PIC X(12) OCCURS 4 TIMES.            ORDERS
001800     05  OL-PRICE            PIC ZZ,ZZ9.99.                       ORDERS
001900     05  OL-ALT REDEFINES OL-PRICE PIC X(9).                      ORDERS
002000     05  FILLER              PIC X(10).                           ORDERS

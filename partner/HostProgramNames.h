// The host's own program names that the network, security and mailbox pages offer before the user exits
// read from the database. "PTTOPT" and "VANIKTPS" are the routines whose input comes from the network
// itself; the other names of the network page are this client's choice. Null-ended for the list fill.
#pragma once

namespace hostprograms {
inline constexpr const char* kPointToPoint = "PTTOPT";
inline constexpr const char* kValueAddedNetwork = "VANIKTPS";

inline constexpr const char* kCommRoutines[] = {kPointToPoint, kValueAddedNetwork, "ASYNCRTN", "BSCRTN",
                                                "FTPRTN",      "HTTPRTN",          "QUEUERTN", "SNARTN",
                                                "TCPRTN",      "X25RTN",           nullptr};
inline constexpr const char* kNetworkPrograms[] = {"NETBSC", "NETFTP", "NETQUE", "NETSNA",
                                                   "NETTCP", "NETX25", nullptr};
inline constexpr const char* kMessageHandlers[] = {"MSGLOG", "MSGPRT", "MSGQUE", "MSGSTD", nullptr};
inline constexpr const char* kEncryptionPrograms[] = {"QRVNSPE", nullptr};
inline constexpr const char* kAuthenticationPrograms[] = {"QRVNSPA", nullptr};
inline constexpr const char* kCompressionPrograms[] = {nullptr};
inline constexpr const char* kFilteringPrograms[] = {"EDIHEX", "EDIASCII", "EDIBAUDO", "QRVFILTR", nullptr};
} // namespace hostprograms

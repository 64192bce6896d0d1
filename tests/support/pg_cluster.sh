#!/usr/bin/env bash
# Starts or stops the throwaway PostgreSQL cluster that the `pg` tests run against.
#   pg_cluster.sh start <state-folder>   writes <state-folder>/connect (the ODBC connection string) or
#                                         <state-folder>/skip (why there is no server)
#   pg_cluster.sh stop <state-folder>    stops the cluster and removes its folders
#   pg_cluster.sh statements <state-folder> on|off
#                                         switches the server's log of every statement on or off (the
#                                         benchmarks count round trips in it)
#   pg_cluster.sh halt <state-folder>    stops the server and keeps its data, as an administrator stops it
#   pg_cluster.sh resume <state-folder>  starts the halted server again on its port and socket
# Everything the server reads or writes lives in folders made under /tmp, because the build folder may sit
# below /root, which the postgres account cannot enter. initdb refuses to run as root, so as root the
# server programs run as the postgres account.
set -euo pipefail

action=${1:?start or stop}
state=${2:?state folder}
mkdir -p "$state"
state=$(cd "$state" && pwd)

as_server_user() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

fail_or_skip() {
    echo "$1" >"$state/skip"
    echo "pg_cluster: $1" >&2
    # Under CI a missing server is a failure, never a silent skip.
    if [ -n "${CI:-}" ]; then exit 1; fi
    exit 0
}

port_is_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Starts the server programs of $1 on the data folder $2, port $3 and socket folder $4; fails when the server
# does not start.
start_server() {
    as_server_user "$1/pg_ctl" -D "$2/db" -l "$4/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -c port=$3 -c unix_socket_directories=$4 -c fsync=off" \
        start >/dev/null 2>&1
}

start() {
    # A cluster left by an interrupted run is stopped rather than orphaned.
    (stop)
    rm -f "$state/connect" "$state/skip"
    local bin
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
    if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
        fail_or_skip "no PostgreSQL server programs under /usr/lib/postgresql/*/bin"
    fi
    if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
        fail_or_skip "running as root but there is no postgres account to run the server"
    fi

    local data sock owner
    data=$(mktemp -d /tmp/vlpg-data.XXXXXX)
    sock=$(mktemp -d /tmp/vlpg-sock.XXXXXX)
    owner=$(id -un)
    [ "$(id -u)" -eq 0 ] && owner=postgres
    chown "$owner" "$data" "$sock"
    chmod 700 "$data"
    printf 'BIN=%q\nDATA=%q\nSOCK=%q\n' "$bin" "$data" "$sock" >"$state/cluster"

    local password
    password=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
    cd /tmp
    as_server_user "$bin/initdb" -D "$data/db" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
        -E UTF8 --no-locale >"$sock/initdb.log" 2>&1 || {
        cat "$sock/initdb.log" >&2
        echo "pg_cluster: initdb failed" >&2
        exit 1
    }

    local port started=0
    for _ in $(seq 1 20); do
        port=$((20000 + RANDOM % 20000))
        port_is_free "$port" || continue
        if start_server "$bin" "$data" "$port" "$sock"; then
            started=1
            break
        fi
    done
    if [ "$started" -ne 1 ]; then
        cat "$sock/server.log" >&2 || true
        echo "pg_cluster: the server did not start" >&2
        exit 1
    fi
    printf 'PORT=%q\n' "$port" >>"$state/cluster"

    as_server_user "$bin/psql" -X -q -h "$sock" -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 <<SQL
CREATE ROLE vltest LOGIN PASSWORD '$password';
CREATE DATABASE vltest OWNER vltest;
SQL
    printf 'Driver=PostgreSQL Unicode;Servername=127.0.0.1;Port=%s;Database=vltest;UID=vltest;PWD=%s;\n' \
        "$port" "$password" >"$state/connect.tmp"
    chmod 600 "$state/connect.tmp"
    mv "$state/connect.tmp" "$state/connect"
}

stop() {
    [ -f "$state/cluster" ] || exit 0
    local BIN DATA SOCK PORT=""
    # shellcheck disable=SC1091
    . "$state/cluster"
    cd /tmp
    if [ -n "$PORT" ]; then
        as_server_user "$BIN/pg_ctl" -D "$DATA/db" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$DATA" "$SOCK"
    rm -f "$state/cluster" "$state/connect"
}

halt() {
    local BIN DATA SOCK PORT
    # shellcheck disable=SC1091
    . "$state/cluster"
    cd /tmp
    as_server_user "$BIN/pg_ctl" -D "$DATA/db" -m fast -w stop >/dev/null
}

resume() {
    local BIN DATA SOCK PORT
    # shellcheck disable=SC1091
    . "$state/cluster"
    cd /tmp
    start_server "$BIN" "$DATA" "$PORT" "$SOCK" || {
        cat "$SOCK/server.log" >&2 || true
        echo "pg_cluster: the server did not start again" >&2
        exit 1
    }
}

statements() {
    local BIN DATA SOCK PORT="" setting=none
    # shellcheck disable=SC1091
    . "$state/cluster"
    [ "${1:-}" = on ] && setting=all
    cd /tmp
    as_server_user "$BIN/psql" -X -q -h "$SOCK" -p "$PORT" -U postgres -d postgres -v ON_ERROR_STOP=1 \
        -c "ALTER SYSTEM SET log_statement = '$setting'" -c "SELECT pg_reload_conf()" >/dev/null
}

case "$action" in
start) start ;;
stop) stop ;;
statements) statements "${3:-}" ;;
halt) halt ;;
resume) resume ;;
*)
    echo "usage: $0 start|stop|statements|halt|resume <state-folder> [on|off]" >&2
    exit 2
    ;;
esac

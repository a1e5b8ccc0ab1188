// A socket.io server on loopback for the client's tests, which steer it a line at a time.
//
//   node peer_server.mjs PORT PING_MS [CERTIFICATE KEY]
//
// Prints "port N", then "connect ID QUERY_SESSION" for each client and "NAME JSON" for each event.
// Reads "emit NAME JSON", and "bytes text|binary HEX REPEAT" for a frame that is sent as it stands.
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import readline from 'node:readline';
import { Server } from 'socket.io';

const longestLifeMs = 120_000;
const [port, pingMs, certificate, key] = process.argv.slice(2);

const web = certificate
  ? https.createServer({ cert: fs.readFileSync(certificate), key: fs.readFileSync(key) })
  : http.createServer();
const io = new Server(web, {
  transports: ['websocket'],
  pingInterval: Number(pingMs),
  pingTimeout: 10 * Number(pingMs),
});

let client;
io.on('connection', (socket) => {
  client = socket;
  console.log('connect', socket.id, socket.handshake.query.session ?? '-');
  socket.onAny((name, ...args) => console.log(name, args.map((it) => JSON.stringify(it)).join(' ')));
});

readline
  .createInterface({ input: process.stdin })
  .on('line', (line) => {
    const [command, subject, ...rest] = line.split(' ');
    if (command === 'emit') {
      client.emit(subject, JSON.parse(rest.join(' ')));
    } else {
      const bytes = Buffer.from(rest[0].repeat(Number(rest[1])), 'hex');
      client.conn.transport.socket.send(bytes, { binary: subject === 'binary' });
    }
  })
  .on('close', () => process.exit(0));

setTimeout(() => process.exit(1), longestLifeMs);
web.listen(Number(port), '127.0.0.1', () => console.log('port', web.address().port));

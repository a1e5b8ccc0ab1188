// Turns the sources under assets/ into the files that the game loads.
import fs from 'node:fs';

const out = process.argv[process.argv.indexOf('--out') + 1];
if (fs.existsSync('assets')) fs.cpSync('assets', out, { recursive: true });

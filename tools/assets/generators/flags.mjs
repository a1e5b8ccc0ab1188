// A round flag in a white ring for every country of the flag pack.
import fs from 'node:fs';
import path from 'node:path';
import { packsDir } from '../lib/files.mjs';
import { svgDocument } from '../lib/svg.mjs';

const size = 56;
const flagsDir = path.join(packsDir, 'circle-flags/flags');

/** `cloth` is drawn on a square of 512. */
function ringed(cloth) {
  return svgDocument(size, size, `
    <circle cx="28" cy="28" r="27.5" fill="#6B4423" opacity=".3"/>
    <circle cx="28" cy="28" r="26.3" fill="#fff"/>
    <svg x="4" y="4" width="48" height="48" viewBox="0 0 512 512">${cloth}</svg>
    <circle cx="28" cy="28" r="23.7" fill="none" stroke="#000" stroke-opacity=".14" stroke-width=".8"/>`);
}

const unknown = `
  <circle cx="256" cy="256" r="256" fill="#2B93E8"/>
  <g fill="none" stroke="#7FD2FF" stroke-width="16">
    <ellipse cx="256" cy="256" rx="130" ry="248"/><path d="M22 170h468M22 342h468"/>
  </g>
  <text x="256" y="390" text-anchor="middle" font-family="Lilita One" font-size="380" fill="#fff"
    stroke="#1B5FA8" stroke-width="44" stroke-linejoin="round" paint-order="stroke">?</text>`;

export default function flags() {
  const countries = fs.readdirSync(flagsDir).filter((file) => /^[a-z]{2}\.svg$/.test(file));
  return [
    ...countries.sort().map((file) => ({
      path: `flags/${file.slice(0, 2)}`,
      svg: ringed(fs.readFileSync(path.join(flagsDir, file), 'utf8')),
    })),
    { path: 'flags/unknown', svg: ringed(unknown) },
  ];
}

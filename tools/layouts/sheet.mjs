// Prints an SVG contact sheet of layouts as the game draws them, without the tiles' faces.
//   node tools/layouts/sheet.mjs FILE... > sheet.svg
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

import { GRID, centreOf, scaleOf } from './geometry.mjs';
import { boundsOf } from './shapes.mjs';

const COLUMNS = 12;
const CELL = { width: 760, height: 860 };
const TILE = { width: 91, height: 104 };
const SHEET_SCALE = 0.21;

function readLayers(file) {
  return readFileSync(file, 'utf8').split(/^---\n/m).map((layer) =>
    layer.split('\n').flatMap((row, y) =>
      [...row.matchAll(/[^.]/g)].map((match) => ({ x: match.index, y, mark: match[0] }))));
}

function drawTile(tile, below, above) {
  const depth = below.filter(({ x, y }) => x === tile.x && y === tile.y).length;
  const covered = above.some(({ x, y }) => Math.abs(x - tile.x) < 2 && Math.abs(y - tile.y) < 2);
  const { x, y } = centreOf(tile, depth);
  return `<rect x="${x - TILE.width / 2}" y="${y - TILE.height / 2}" width="${TILE.width}"
    height="${TILE.height}" rx="14" fill="${covered ? '#b0a48c' : '#fff6e3'}"/>`;
}

function drawLayout(file, index) {
  const layers = readLayers(file);
  const { middleX, middleY } = boundsOf(layers.flat());
  const tiles = layers.flatMap((layer, at) =>
    layer.map((tile) => drawTile(tile, layers.slice(0, at).flat(), layers.slice(at + 1).flat())));
  const x = ((index % COLUMNS) + 0.5) * CELL.width;
  const y = (Math.floor(index / COLUMNS) + 0.55) * CELL.height;
  return `<g transform="translate(${x} ${y})">
    <text y="-385" font-size="60" fill="#fff" text-anchor="middle">${basename(file, '.txt')}: ${tiles.length}</text>
    <g stroke="#6b4423" stroke-width="5"
      transform="scale(${scaleOf(layers)}) translate(${-middleX * GRID.x} ${-middleY * GRID.y})">
    ${tiles.join('')}</g></g>`;
}

const files = process.argv.slice(2);
const width = COLUMNS * CELL.width;
const height = Math.ceil(files.length / COLUMNS) * CELL.height;
console.log(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}"
  width="${width * SHEET_SCALE}" height="${height * SHEET_SCALE}" font-family="sans-serif">
  <rect width="${width}" height="${height}" fill="#1b5fa8"/>${files.map(drawLayout).join('')}</svg>`);

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { decodePage } from '../../tools/assets/lib/page_file.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-assets-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));
process.env.PELLORA_ASSET_CACHE = path.join(scratch, 'cache');

// Imported only now, so that they find the cache set above.
const { buildAtlas } = await import('../../tools/assets/lib/atlas.mjs');
const { Output } = await import('../../tools/assets/lib/output.mjs');
const { pack } = await import('../../tools/assets/lib/packer.mjs');
const { bounds } = await import('../../tools/assets/lib/render.mjs');
const { svgDocument } = await import('../../tools/assets/lib/svg.mjs');

const newFolder = () => fs.mkdtempSync(path.join(scratch, 'out-'));

function sprite(name, body) {
  const measures = { size: [8, 8], scale: 1, pixelWidth: 8, pixelHeight: 8 };
  return { path: name, origin: `${name}.svg`, svg: svgDocument(8, 8, body), ...measures };
}

async function build(dir, sprites) {
  const output = new Output(dir);
  await buildAtlas(sprites, output);
  output.commit('sources');
  const index = JSON.parse(fs.readFileSync(path.join(dir, 'sprites.json')));
  const pageOf = (name) => index.pages[index.sprites[name].page];
  const pixel = (name, x, y) => {
    const page = decodePage(fs.readFileSync(path.join(dir, pageOf(name).file)));
    const [left, top] = index.sprites[name].rect;
    const at = ((top + y) * page.width + left + x) * 4;
    return [...page.data.subarray(at, at + 4)];
  };
  return { index, pageOf, pixel };
}

const solid = (colour) => `<rect width="8" height="8" fill="${colour}"/>`;

test('every box is placed once, inside its page and clear of the others', () => {
  const boxes = Array.from({ length: 300 }, (_, i) => ({
    width: 5 + ((i * 37) % 90),
    height: 5 + ((i * 53) % 70),
  }));
  boxes.push({ width: 700, height: 20 });
  const pages = pack(boxes, 512);

  const placed = pages.flatMap((page) => page.places.map(({ box }) => boxes.indexOf(box)));
  assert.deepEqual(placed.sort((a, b) => a - b), [...boxes.keys()]);
  for (const { width, height, places } of pages) {
    assert.ok(places.length === 1 || Math.max(width, height) <= 512);
    places.forEach((a, i) => {
      assert.ok(a.x + a.box.width <= width && a.y + a.box.height <= height);
      const before = (p, q) => p.x + p.box.width <= q.x || p.y + p.box.height <= q.y;
      assert.ok(places.slice(0, i).every((b) => before(a, b) || before(b, a)));
    });
  }
});

test('pages are grouped, extruded, bled and marked opaque', async () => {
  const { index, pageOf, pixel } = await build(newFolder(), [
    sprite('ui/half', '<rect width="4" height="8" fill="#f00"/>'),
    sprite('icons/green', solid('#0f0')),
    sprite('icons/twin', solid('#0f0')),
    sprite('Bg/blue', solid('#00f')),
  ]);

  assert.equal(pageOf('ui/half'), pageOf('icons/green'));
  assert.deepEqual(index.sprites['icons/twin'].rect, index.sprites['icons/green'].rect);
  assert.deepEqual([pageOf('ui/half').opaque, pageOf('Bg/blue').opaque], [false, true]);
  assert.deepEqual(index.sprites['ui/half'].core, [0, 0, 2, 8]);
  assert.deepEqual(index.sprites['Bg/blue'].core, [0, 0, 8, 8]);
  assert.deepEqual(pixel('ui/half', -2, -2), [255, 0, 0, 255]);
  assert.deepEqual(pixel('icons/green', 9, 9), [0, 255, 0, 255]);
  assert.deepEqual(pixel('ui/half', 5, 3), [255, 0, 0, 0]);
});

test('a rebuild shows a changed source and removes only its own stale files', async () => {
  const dir = newFolder();
  await build(dir, [sprite('a/kept', solid('#f00')), sprite('b/gone', solid('#f00'))]);
  fs.writeFileSync(path.join(dir, 'pages/foreign.txt'), '');
  const { pixel } = await build(dir, [sprite('a/kept', solid('#00f'))]);

  assert.deepEqual(pixel('a/kept', 0, 0), [0, 0, 255, 255]);
  assert.deepEqual(fs.readdirSync(path.join(dir, 'pages')).sort(), ['a-0.page', 'foreign.txt']);
  assert.ok(new Output(dir).isBuiltFrom('sources'));
  assert.ok(!new Output(dir).isBuiltFrom('other sources'));
  fs.rmSync(path.join(dir, 'pages/a-0.page'));
  assert.ok(!new Output(dir).isBuiltFrom('sources'));
});

test('a broken source fails by name', async () => {
  const faults = [
    ['<rect', /ui\/bad\.svg: rsvg-convert/],
    ['<image href="noto:no-such-icon"/>', /ui\/bad\.svg: .*no-such-icon/],
    ['<image href="sprite:no/such"/>', /ui\/bad\.svg: .*no\/such/],
  ];
  for (const [body, message] of faults) {
    await assert.rejects(build(newFolder(), [sprite('ui/bad', body)]), message);
  }
});

test('pack icons land in their box, and each font has its own letters', async () => {
  const boxOf = (body) => bounds(svgDocument(400, 100, body));
  const place = 'x="100" y="20" width="40" height="40" transform="translate(50)"';
  const icon = await boxOf(`<image href="noto:red-apple" ${place}/>`);
  assert.ok(icon.x >= 150 && icon.x + icon.width <= 190 && icon.y >= 20 && icon.width > 30);
  assert.equal(await boxOf(''), null);

  const widths = new Set();
  for (const family of ['Lilita One', 'Fredoka', 'DejaVu Sans']) {
    const text = `<text y="70" font-size="60" font-family="${family}">Pellora</text>`;
    widths.add((await boxOf(text)).width);
  }
  assert.equal(widths.size, 3);
});

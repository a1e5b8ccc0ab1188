import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-buildings-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));
process.env.PELLORA_ASSET_CACHE = scratch;

// Imported only now, so that they find the cache set above.
const { default: buildings } = await import('../../tools/assets/generators/buildings.mjs');
const { bounds, render } = await import('../../tools/assets/lib/render.mjs');

const kit = '<svg data-swatches="red #ff0000 green #00ff00 blue #0000ff"/>';
const wall = `<g id="wall" data-price="3" data-button="100 200" data-colours="red | green | blue">
  <rect class="flat" x="-500" y="-500" width="2000" height="2500" fill="a"/></g>`;
const box = `<g id="box" data-price="5" data-button="500 900" data-colours="blue | red | green">
  <rect class="flat" x="440" y="840" width="40" height="20" fill="a" data-repeat="2 60 0"/></g>`;

async function cut(sources) {
  const emitted = {};
  const sprites = await buildings({
    list: () => ['kit.svg', ...Object.keys(sources)],
    read: (file) => (file.endsWith('kit.svg') ? kit : `<svg>${sources[path.basename(file)]}</svg>`),
    emit: (file, content) => (emitted[file] = content),
    bounds,
  });
  const picture = (name) => render(sprites.find((sprite) => sprite.path === name).svg, 1);
  return { model: emitted['models/NewBuildingConfigModel.json'], picture };
}

function pixel({ width, data }, x, y) {
  const at = (y * width + x) * 4;
  return [...data.subarray(at, at + 4)];
}

test('the model puts each cut sprite back where it was drawn', async () => {
  const { model, picture } = await cut({ '10_last.svg': wall, '2_shed.svg': wall + box });
  assert.deepEqual(model.map(({ id, name }) => `${id} ${name}`), ['0 building_shed', '1 building_last']);
  assert.deepEqual(model[0].item_details[0].position, { x: 0, y: 0 });
  assert.deepEqual(model[0].item_details[1], {
    sprite: '02_box',
    position: { x: 130, y: -210 },
    levels: 3,
    lotus_per_upgrade: 5,
    options: ['1', '2', '3'],
    btnUpgradePos: { x: 140, y: -260 },
  });

  const bleeding = await picture('buildings/building_shed/01_wall_1');
  assert.deepEqual([bleeding.width, bleeding.height], [960, 1600]);
  const red = await picture('buildings/building_shed/02_box_2');
  assert.deepEqual([red.width, red.height], [104, 24]);
  assert.deepEqual(pixel(red, 2, 2), [255, 0, 0, 255]);
  assert.deepEqual(pixel(red, 101, 21), [255, 0, 0, 255]);
  const sketch = pixel(await picture('buildings/building_shed/02_box_0'), 20, 12);
  assert.ok(Math.min(...sketch) > 200, `the sketch is pale and solid, not ${sketch}`);
  assert.deepEqual(pixel(await picture('buildings/Thumbs_shed/02_box_3_thumb'), 20, 60), [0, 255, 0, 255]);
});

test('a faulty source is refused by name', async () => {
  const faults = [
    ['500 900', '150 240', /box.*within 88 of that of 01_wall/],
    ['500 900', '500 1200', /box.*data-button/],
    [' | green', '', /box.*3 palettes/],
    ['data-price="5"', '', /box.*data-price/],
    ['fill="a"', 'fill="b"', /02_box.*unknown colour "b"/],
    ['x="440"', 'x="4400"', /02_box.*nothing of it/],
    ['</g>', '', /1_shed\.svg.*bad tag on line 3/],
  ];
  for (const [sound, faulty, complaint] of faults) {
    await assert.rejects(cut({ '1_shed.svg': wall + box.replace(sound, faulty) }), complaint);
  }
});

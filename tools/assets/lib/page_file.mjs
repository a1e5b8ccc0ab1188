// The file of an atlas page: bands of rows that are deflated apart, so that the game can unpack
// them on all cores at once. See docs/assets.md.
import zlib from 'node:zlib';

const signature = 'PAGE';
const bandRows = 32;
const fields = ['width', 'height', 'opaque', 'bandRows'];
const offsetOf = (word) => signature.length + 4 * word;

function isOpaque(data) {
  for (let i = 3; i < data.length; i += 4) if (data[i] < 255) return false;
  return true;
}

/** The file for `{width, height, data}` in RGBA. */
export function encodePage({ width, height, data }) {
  const bandBytes = width * bandRows * 4;
  const bands = [];
  for (let at = 0; at < data.length; at += bandBytes) {
    bands.push(zlib.deflateRawSync(data.subarray(at, at + bandBytes)));
  }
  const words = [width, height, Number(isOpaque(data)), bandRows, ...bands.map((b) => b.length)];
  const header = Buffer.alloc(offsetOf(words.length), signature);
  words.forEach((word, i) => header.writeUInt32LE(word, offsetOf(i)));
  return Buffer.concat([header, ...bands]);
}

export function headerOf(file) {
  return Object.fromEntries(fields.map((name, i) => [name, file.readUInt32LE(offsetOf(i))]));
}

export function decodePage(file) {
  const { width, height, bandRows: rows } = headerOf(file);
  const count = Math.ceil(height / rows);
  let end = offsetOf(fields.length + count);
  const bands = Array.from({ length: count }, (_, band) => {
    const start = end;
    end += file.readUInt32LE(offsetOf(fields.length + band));
    return zlib.inflateRawSync(file.subarray(start, end));
  });
  return { width, height, data: Buffer.concat(bands) };
}

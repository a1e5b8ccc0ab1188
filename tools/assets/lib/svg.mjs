// Reading an SVG's root element, and filling in the pictures that it refers to.
import fs from 'node:fs';
import path from 'node:path';
import { assetsDir, packsDir } from './files.mjs';

const rootPattern = /<svg\b([^>]*)>/;
const placement = ['x', 'y', 'width', 'height', 'preserveAspectRatio'];

function parseAttributes(text) {
  const matches = [...text.matchAll(/([\w:-]+)\s*=\s*(["'])(.*?)\2/gs)];
  return Object.fromEntries(matches.map(([, name, , value]) => [name, value]));
}

function formatAttributes(entries) {
  return entries.map(([name, value]) => ` ${name}="${value}"`).join('');
}

/** A whole SVG document of the given size in canvas units. */
export function svgDocument(width, height, body) {
  const size = `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}"`;
  return `<svg xmlns="http://www.w3.org/2000/svg" ${size}>${body}</svg>`;
}

/** A document of one pack icon inside a thin outline, which sets it off from any ground. */
export function outlinedIcon(icon, size, colour) {
  const margin = size / 32;
  const side = size - 2 * margin;
  return svgDocument(size, size, `
    <filter id="outline" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="${margin * 0.5}"/>
      <feComponentTransfer result="spread"><feFuncA type="linear" slope="6" intercept="-.3"/></feComponentTransfer>
      <feFlood flood-color="${colour}"/>
      <feComposite in2="spread" operator="in"/>
      <feComposite in="SourceGraphic"/>
    </filter>
    <image href="noto:${icon}" x="${margin}" y="${margin}" width="${side}" height="${side}" filter="url(#outline)"/>`);
}

/** The attributes of the root element, with `width` and `height` as numbers. */
export function rootOf(svg) {
  const attributes = parseAttributes(rootPattern.exec(svg)?.[1] ?? '');
  const [width, height] = [attributes.width, attributes.height].map(parseFloat);
  if (!(width > 0 && height > 0)) throw new Error('the root <svg> needs a width and a height');
  return { ...attributes, width, height };
}

/** Replaces each `<image href="scheme:name">` by the `{viewBox, body}` that `find(name)` gives. */
function replaceImages(svg, scheme, find) {
  return svg.replace(/<image\b([^>]*?)(?:\/>|>\s*<\/image>)/g, (element, text) => {
    const { href, 'xlink:href': link = href, ...attributes } = parseAttributes(text);
    if (!link?.startsWith(`${scheme}:`)) return element;
    const { viewBox, body } = find(link.slice(scheme.length + 1));
    const entries = Object.entries(attributes);
    const inner = formatAttributes(entries.filter(([name]) => placement.includes(name)));
    const outer = formatAttributes(entries.filter(([name]) => !placement.includes(name)));
    const namespace = 'xmlns:xlink="http://www.w3.org/1999/xlink"';
    return `<g${outer}><svg${inner} viewBox="${viewBox}" ${namespace}>${body}</svg></g>`;
  });
}

let iconPack;

/** Fills in `noto:` images. The first use reads the whole pack, so it is left until rendering. */
export function inlineIcons(svg) {
  return replaceImages(svg, 'noto', (name) => {
    iconPack ??= JSON.parse(fs.readFileSync(path.join(packsDir, '@iconify-json/noto/icons.json')));
    const icon = iconPack.icons[iconPack.aliases[name]?.parent ?? name];
    if (!icon) throw new Error(`the icon pack has no "${name}"`);
    const { left = 0, top = 0, width = iconPack.width, height = iconPack.height, body } = icon;
    return { viewBox: `${left} ${top} ${width} ${height}`, body };
  });
}

/** Fills in `sprite:` images from assets/sprites/, keeping their ids apart from the host's. */
export function inlineSprites(svg) {
  return replaceImages(svg, 'sprite', (name) => {
    const file = path.join(assetsDir, 'sprites', `${name}.svg`);
    if (!fs.existsSync(file)) throw new Error(`there is no sprites/${name}.svg to include`);
    const source = inlineSprites(fs.readFileSync(file, 'utf8'));
    const { width, height, viewBox = `0 0 ${width} ${height}` } = rootOf(source);
    const root = rootPattern.exec(source);
    const body = source
      .slice(root.index + root[0].length, source.lastIndexOf('</svg>'))
      .replace(/\sid="|url\(#|href="#/g, `$&${name.replace(/\W/g, '-')}-`);
    return { viewBox, body };
  });
}

// Reads and writes the plain subset of XML that the building sources use: tags and attributes.

const TAG = /<(\/?)([\w:-]+)((?:\s+[\w:-]+="[^"]*")*)\s*(\/?)>|</g;

/** Returns the root element as `{name, attributes, children}`. Text and comments are dropped. */
export function parse(text) {
  const blanked = text.replace(/<!--[^]*?-->|<\?[^]*?\?>/g, (skip) => skip.replace(/[^\n]/g, ' '));
  const open = [{ children: [] }];
  for (const match of blanked.matchAll(TAG)) {
    const [, closes, name, attributeText, empty] = match;
    if (!name || (closes && open.pop().name !== name)) {
      throw new Error(`bad tag on line ${blanked.slice(0, match.index).split('\n').length}`);
    }
    if (closes) continue;
    const pairs = [...attributeText.matchAll(/([\w:-]+)="([^"]*)"/g)];
    const attributes = Object.fromEntries(pairs.map(([, key, value]) => [key, value.trim()]));
    const node = { name, attributes, children: [] };
    open.at(-1).children.push(node);
    if (!empty) open.push(node);
  }
  if (open.length > 1) throw new Error(`<${open.at(-1).name}> is never closed`);
  if (open[0].children.length !== 1) throw new Error('expected one root element');
  return open[0].children[0];
}

/** Writes an element, leaving out the attributes that are undefined. */
export function tag(name, attributes, content = '') {
  const text = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${key}="${value}"`)
    .join('');
  return content ? `<${name}${text}>${content}</${name}>` : `<${name}${text}/>`;
}

export function words(text = '') {
  return text.split(/\s+/).filter(Boolean);
}

export function numbers(text) {
  const values = words(text).map(Number);
  if (values.some(Number.isNaN)) throw new Error(`expected numbers, found "${text}"`);
  return values;
}

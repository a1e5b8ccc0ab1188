// Lays boxes out on as few and as small pages as it can.

const widthStep = 32;

/** The lowest place for a box on a skyline of `{x, y}` steps, or null. */
function lowestPlace(skyline, box, pageWidth, pageHeight) {
  let best = null;
  skyline.forEach(({ x }, first) => {
    if (x + box.width > pageWidth) return;
    let y = 0;
    for (let i = first; i < skyline.length && skyline[i].x < x + box.width; i++) {
      y = Math.max(y, skyline[i].y);
    }
    if (y + box.height <= pageHeight && (!best || y < best.y)) best = { x, y };
  });
  return best;
}

function raise(skyline, { x, y }, box) {
  const right = x + box.width;
  const resumed = { x: right, y: skyline.findLast((step) => step.x <= right).y };
  return [
    ...skyline.filter((step) => step.x < x),
    { x, y: y + box.height },
    resumed,
    ...skyline.filter((step) => step.x > right),
  ];
}

function fill(boxes, pageWidth, pageHeight) {
  const page = { width: 0, height: 0, places: [], leftOver: [] };
  let skyline = [{ x: 0, y: 0 }];
  for (const box of boxes) {
    const place = lowestPlace(skyline, box, pageWidth, pageHeight);
    if (!place) {
      page.leftOver.push(box);
      continue;
    }
    skyline = raise(skyline, place, box);
    page.places.push({ box, ...place });
    page.width = Math.max(page.width, place.x + box.width);
    page.height = Math.max(page.height, place.y + box.height);
  }
  return page;
}

function tightened(page, maxSide) {
  const boxes = page.places.map(({ box }) => box);
  let best = page;
  for (let width = maxSide - widthStep; width > 0; width -= widthStep) {
    const trial = fill(boxes, width, maxSide);
    if (trial.leftOver.length > 0) break;
    if (trial.width * trial.height < best.width * best.height) best = trial;
  }
  return best;
}

/**
 * Returns pages `{width, height, places: [{box, x, y}]}`. A box larger than `maxSide` gets a page
 * of its own size.
 */
export function pack(boxes, maxSide) {
  const fits = (box) => box.width <= maxSide && box.height <= maxSide;
  const pages = boxes.filter((box) => !fits(box)).map((box) => fill([box], box.width, box.height));
  let remaining = boxes.filter(fits).sort((a, b) => b.height - a.height || b.width - a.width);
  while (remaining.length > 0) {
    const page = fill(remaining, maxSide, maxSide);
    pages.push(tightened(page, maxSide));
    remaining = page.leftOver;
  }
  return pages;
}
